#pragma once

#include "engine/desktop/GlFunctions.h"

#include <string>

struct SDL_Window;

namespace engine::desktop {

struct WindowOptions {
    std::string title = "Quorvale";
    // An upright phone screen by default.
    int width = 540;
    int height = 960;
    bool vsync = true;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

// The game's resizable SDL window with an OpenGL 3.3 core context made current on it.
class DesktopWindow {
public:
    // Throws std::runtime_error when no window or context can be made (no display, no driver).
    explicit DesktopWindow(const WindowOptions& options = {});
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    SDL_Window* handle() const { return window_; }
    void* glContext() const { return context_; }
    const GlFunctions& gl() const { return gl_; }

    // Window size in the window system's units (what mouse positions are given in) and the size
    // of what is drawn in pixels; they differ on high-density screens.
    PixelSize WindowSize() const;
    PixelSize DrawableSize() const;

    // Shows the frame drawn into the back buffer.
    void Present();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    GlFunctions gl_;
};

} // namespace engine::desktop
