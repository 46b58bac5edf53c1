#pragma once

#include <functional>

struct ImDrawList;
union SDL_Event;

namespace engine::desktop {

class DesktopWindow;

// Dear ImGui on the game window: one frame of immediate-mode drawing over the 3D view. The game's
// UI paints into the draw list handed to the painter; debug windows may use ImGui directly.
class ImGuiLayer {
public:
    using Painter = std::function<void(ImDrawList&)>;

    explicit ImGuiLayer(const DesktopWindow& window);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void SetPainter(Painter painter) { painter_ = std::move(painter); }
    void ProcessEvent(const SDL_Event& event);
    // Builds this frame's UI (the painter draws into the list behind every ImGui window) and
    // draws it into the back buffer.
    void Draw();

private:
    Painter painter_;
};

} // namespace engine::desktop
