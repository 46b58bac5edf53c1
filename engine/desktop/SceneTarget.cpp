/*
 * Sends the scene's drawing either straight to the window's framebuffer or to an off-screen one
 * that is later copied over the window. Begin picks the route and binds it, the scene is drawn at
 * the size Begin returned, and End does the copy, so the two must be called in that order around
 * the drawing. The off-screen framebuffer is kept between calls and remade when the wanted size or
 * sample count changes.
 */
#include "engine/desktop/SceneTarget.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop {

SceneTarget::SceneTarget(const GlFunctions& gl) : gl_(gl) {}

SceneTarget::~SceneTarget() { Release(); }

PixelSize SceneTarget::Begin(PixelSize window, float renderScale, int samples) {
    window_ = window;
    const float scale = std::clamp(renderScale, 0.1f, 1.0f);
    // Rounded to the nearest pixel and never below 1, so the storage has a size even for an empty
    // window. A width of 1281 at scale 0.5 gives 640.5, which becomes 641.
    const PixelSize size{std::max(1, static_cast<int>(std::lround(static_cast<float>(window.width) * scale))),
                         std::max(1, static_cast<int>(std::lround(static_cast<float>(window.height) * scale)))};
    // The order of the tests matters: after a failure, or when the window itself will do, Prepare
    // is not called at all. A framebuffer made earlier then stays allocated for later use.
    offScreen_ = !failed_ && (samples > 0 || size.width != window.width || size.height != window.height) &&
                 Prepare(size, samples);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, offScreen_ ? framebuffer_ : 0);
    return offScreen_ ? size : window;
}

void SceneTarget::End() {
    if (!offScreen_) return;
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A smoothed picture resolves at its own size; a smaller one is enlarged pixel for pixel.
    gl_.BlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, window_.width, window_.height, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
    // Binding GL_FRAMEBUFFER sets the read and the draw side together, which ends the split made
    // for the copy.
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl_.Viewport(0, 0, window_.width, window_.height); // what is drawn next covers the window
}

bool SceneTarget::Prepare(PixelSize size, int samples) {
    if (framebuffer_ && size.width == size_.width && size.height == size_.height && samples == samples_) return true;
    Release();
    int most = 0;
    gl_.GetIntegerv(GL_MAX_SAMPLES, &most);
    samples = std::clamp(samples, 0, most);
    gl_.GenFramebuffers(1, &framebuffer_);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl_.GenRenderbuffers(1, &color_);
    gl_.BindRenderbuffer(GL_RENDERBUFFER, color_);
    gl_.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.width, size.height);
    gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    gl_.GenRenderbuffers(1, &depth_);
    gl_.BindRenderbuffer(GL_RENDERBUFFER, depth_);
    // Depth takes the same sample count as colour; with differing counts the framebuffer would be
    // incomplete.
    gl_.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.width, size.height);
    gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    gl_.BindRenderbuffer(GL_RENDERBUFFER, 0);
    // The check looks at the bound framebuffer, so it has to come before the window is bound
    // again.
    const bool complete = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Warning("the graphics driver cannot draw the scene off screen; it is drawn at full size");
        Release();
        // Nothing here clears this flag, so later calls to Begin go straight to the window without
        // trying again.
        failed_ = true;
        return false;
    }
    size_ = size;
    samples_ = samples;
    return true;
}

// Zeroing the names lets this run again with nothing to delete, as on the first Prepare or in the
// destructor after a failure.
void SceneTarget::Release() {
    if (framebuffer_) gl_.DeleteFramebuffers(1, &framebuffer_);
    if (color_) gl_.DeleteRenderbuffers(1, &color_);
    if (depth_) gl_.DeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    size_ = {};
    samples_ = 0;
}

} // namespace engine::desktop
