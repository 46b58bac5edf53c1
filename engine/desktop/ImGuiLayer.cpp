#include "engine/desktop/ImGuiLayer.h"

#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/FontLibrary.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <cstdio>
#include <stdexcept>

namespace engine::desktop {

namespace {
constexpr float kDebugFontPixels = 16;
} // namespace

ImGuiLayer::ImGuiLayer(const DesktopWindow& window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // no layout file next to wherever the game was started
    io.LogFilename = nullptr;
    // Debug windows get the game's regular face at its own size, never the built-in bitmap font.
    if (auto* font = FontLibrary::Shared().FontData(FontFace::Regular)) {
        ImFontConfig config;
        config.FontDataOwnedByAtlas = false; // the library keeps the file for the program's life
        std::snprintf(config.Name, sizeof config.Name, "DejaVu Sans, %.0f px", kDebugFontPixels);
        io.Fonts->AddFontFromMemoryTTF(const_cast<unsigned char*>(font->data()), static_cast<int>(font->size()), kDebugFontPixels, &config);
    }
    if (!ImGui_ImplSDL2_InitForOpenGL(window.handle(), window.glContext())) {
        ImGui::DestroyContext();
        throw std::runtime_error("Dear ImGui cannot attach to the window");
    }
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        throw std::runtime_error("Dear ImGui cannot use the OpenGL context");
    }
}

ImGuiLayer::~ImGuiLayer() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event) { ImGui_ImplSDL2_ProcessEvent(&event); }

void ImGuiLayer::Draw() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (painter_) painter_(*ImGui::GetBackgroundDrawList());
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

} // namespace engine::desktop
