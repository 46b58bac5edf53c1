#pragma once

#include "engine/desktop/FontAtlas.h"

#include <imgui.h>

namespace qvtest {

// A Dear ImGui context with no window behind it, for drawing into draw lists: a 540 x 960 display
// and its font atlas built (in the regular face), for as long as it lives. It keeps no layout file:
// test processes run side by side in one folder and would read each other's half-written one.
class WindowlessImGui {
public:
    WindowlessImGui() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        io.DisplaySize = ImVec2(540, 960);
        io.DeltaTime = 1.0f / 60;
        io.Fonts->AddFontFromFileTTF(engine::desktop::FontAtlas::kDejaVuSans, 16);
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ~WindowlessImGui() { ImGui::DestroyContext(); }
    WindowlessImGui(const WindowlessImGui&) = delete;
    WindowlessImGui& operator=(const WindowlessImGui&) = delete;
};

} // namespace qvtest
