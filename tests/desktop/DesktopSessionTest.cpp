#include "DesktopTestSupport.h"

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/FontAtlas.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <imgui.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct PauseRecorder : engine::Component {
    std::vector<bool> notices;
    void OnApplicationPause(bool paused) override { notices.push_back(paused); }
};

class DesktopSessionTest : public qvtest::DesktopTest {
protected:
    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::input::InputFeed feed;

    static void Push(Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    }
};

TEST_F(DesktopSessionTest, TheWindowOpensUprightAndSetsTheScreenSize) {
    engine::desktop::DesktopSession session(loop, feed);
    const auto pixels = session.window().DrawableSize();
    EXPECT_EQ(pixels.width, 540);
    EXPECT_EQ(pixels.height, 960);
    EXPECT_EQ(engine::Screen::width(), 540);
    EXPECT_EQ(engine::Screen::height(), 960);
}

// Debug windows are drawn in the game's regular face at its own size; the built-in bitmap font is
// never made.
TEST_F(DesktopSessionTest, ImGuiWindowsUseTheRegularFaceNotTheBuiltInBitmapFont) {
    engine::desktop::DesktopSession session(loop, feed);
    const ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    ASSERT_EQ(fonts.ConfigData.Size, 1);
    EXPECT_STREQ(fonts.ConfigData[0].Name, "DejaVu Sans, 16 px");
    EXPECT_EQ(static_cast<std::size_t>(fonts.ConfigData[0].FontDataSize),
              std::filesystem::file_size(engine::desktop::FontAtlas::kDejaVuSans));
}

TEST_F(DesktopSessionTest, FocusLossIsThePauseNoticeAndClosingTheWindowEndsTheRun) {
    auto& recorder = scene.CreateGameObject("Recorder").AddComponent<PauseRecorder>();
    engine::desktop::DesktopSession session(loop, feed);
    ASSERT_TRUE(session.PollEvents()); // what the window system says about the new window
    recorder.notices.clear();
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(session.PollEvents());
    EXPECT_TRUE(loop.isPaused());
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(session.PollEvents());
    EXPECT_FALSE(loop.isPaused());
    EXPECT_EQ(recorder.notices, (std::vector<bool>{true, false}));

    Push(SDL_QUIT);
    EXPECT_FALSE(session.PollEvents());
    EXPECT_TRUE(loop.quitRequested());
}

// The game does not run in the background: while the window is away the session is dormant and
// the app runs no frames; a game that runs in the background is never dormant.
TEST_F(DesktopSessionTest, APausedGameThatDoesNotRunInTheBackgroundIsDormantUntilTheWindowReturns) {
    engine::desktop::DesktopSession session(loop, feed);
    ASSERT_TRUE(session.PollEvents());
    for (bool runInBackground : {false, true}) {
        SCOPED_TRACE(runInBackground);
        engine::Application::SetRunInBackground(runInBackground);
        Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
        ASSERT_TRUE(session.PollEvents());
        EXPECT_EQ(session.dormant(), !runInBackground);
        Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
        ASSERT_TRUE(session.PollEvents());
        EXPECT_FALSE(session.dormant());
        EXPECT_FALSE(loop.isPaused());
    }
}

TEST_F(DesktopSessionTest, EachPollLeavesOnlyThatFramesInputInTheFeed) {
    engine::desktop::DesktopSession session(loop, feed);
    feed.PushBackKey(); // left over from the previous frame
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    session.PollEvents();
    EXPECT_EQ(feed.backKeys(), 1);
    session.PollEvents();
    EXPECT_EQ(feed.backKeys(), 0);
}

// The game itself: a bounded windowed run writes its last frame and stops.
TEST_F(DesktopSessionTest, TheGameWritesAScreenshotAfterItsFrames) {
    qvtest::TempDir dir;
    const auto shot = dir / "shot.png";
    const std::string command = std::string(QV_APP_BINARY) + " --frames 3 --screenshot " + shot.string() +
                                " --data-dir " + (dir / "data").string() + " > " + (dir / "log.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 540);
    EXPECT_EQ(height, 960);
    // Three frames in, the loading screen's UI is painted over the court: its background fills
    // most of the window.
    long cover = 0;
    const int background[3] = {12, 15, 27}; // as the window shows the panel colour (0.07, 0.09, 0.16)
    for (long i = 0; i < static_cast<long>(width) * height; ++i) {
        bool near = true;
        for (int c = 0; c < 3; ++c) near = near && std::abs(pixels[i * 4 + c] - background[c]) <= 6;
        if (near) ++cover;
    }
    EXPECT_GT(cover, static_cast<long>(width) * height / 2);
    stbi_image_free(pixels);
}

TEST(DesktopApp, AScreenshotWithoutAWindowIsRefused) {
    qvtest::TempDir dir;
    const std::string command = std::string(QV_APP_BINARY) + " --headless --screenshot " + (dir / "x.png").string() +
                                " --data-dir " + (dir / "data").string() + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_NE(status, 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "x.png"));
}

} // namespace
