// Dear ImGui keeps its window layout in a file of the working folder unless told otherwise. Neither
// the game's window nor the tests' windowless context does: the game is started from anywhere, and
// test processes share one folder.
#include "DesktopTestSupport.h"
#include "WindowlessImGui.h"

#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/input/InputFeed.h"
#include "tests/support/TempDir.h"

#include <imgui.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace {

// Runs one frame with a debug window in a fresh working folder, then puts the old folder back;
// true when the folder is still empty after the context is gone.
bool LeavesTheWorkingFolderEmpty(const std::function<void()>& frameAndTeardown) {
    qvtest::TempDir folder;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    frameAndTeardown();
    std::filesystem::current_path(previous);
    return std::filesystem::is_empty(folder.Path());
}

void DrawADebugWindow() {
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(10, 10));
    ImGui::Begin("Debug");
    ImGui::TextUnformatted("moved windows are what a layout file keeps");
    ImGui::End();
    ImGui::Render();
}

TEST(ImGuiLayoutFile, TheTestsWindowlessContextKeepsNone) {
    EXPECT_TRUE(LeavesTheWorkingFolderEmpty([] {
        const qvtest::WindowlessImGui imgui;
        EXPECT_EQ(ImGui::GetIO().IniFilename, nullptr);
        DrawADebugWindow();
    }));
}

class ImGuiLayoutFileWindowTest : public qvtest::DesktopTest {};

TEST_F(ImGuiLayoutFileWindowTest, TheGamesWindowKeepsNone) {
    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::input::InputFeed feed;
    EXPECT_TRUE(LeavesTheWorkingFolderEmpty([&] {
        engine::desktop::DesktopSession session(loop, feed);
        EXPECT_EQ(ImGui::GetIO().IniFilename, nullptr);
        loop.RunFrame(1.0f / 60);
    }));
}

} // namespace
