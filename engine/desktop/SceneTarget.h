#pragma once

#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/GlFunctions.h"

namespace engine::desktop {

// Where the window's 3D scene is drawn at the quality level in force: straight into the window at
// its full size without smoothing, otherwise into an off-screen picture of the level's share of the
// window's pixels and samples, copied onto the window before the UI is drawn over it. Needs the
// window's OpenGL context current while it lives.
class SceneTarget {
public:
    explicit SceneTarget(const GlFunctions& gl);
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Binds where the scene goes for a window of this size; returns the size to draw it at.
    PixelSize Begin(PixelSize window, float renderScale, int samples);
    // Puts what was drawn onto the window and binds the window again.
    void End();

private:
    bool Prepare(PixelSize size, int samples);
    void Release();

    const GlFunctions& gl_;
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
    PixelSize size_{};
    int samples_ = 0;
    PixelSize window_{};
    bool offScreen_ = false;
    bool failed_ = false; // the driver refused an off-screen picture: the window is drawn into
};

} // namespace engine::desktop
