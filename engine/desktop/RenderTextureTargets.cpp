/*
 * Draws the views of cameras that have a target texture into framebuffers, whose colour textures
 * the UI can then show. Render finds or makes a target for each such camera, has the SceneRenderer
 * fill it, and frees the targets that went unused in that pass. Find hands out the result, so it
 * has something to return only after Render has drawn that texture. A target belongs to one
 * texture address and generation together.
 */
#include "engine/desktop/RenderTextureTargets.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/camera/RenderTexture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/desktop/SceneRenderer.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace engine::desktop {

RenderTextureTargets::RenderTextureTargets(const GlFunctions& gl) : gl_(gl) {
    // Room for four up front, not a limit; both vectors can grow.
    targets_.reserve(4);
    cameras_.reserve(4);
}

// Frees through OpenGL, so the context that made the targets must still be current here.
RenderTextureTargets::~RenderTextureTargets() {
    for (Target& target : targets_) Free(target);
}

void RenderTextureTargets::Render(const Scene& scene, SceneRenderer& renderer) {
    for (Target& target : targets_) target.used = false;
    cameras_.clear();
    // The cameras are gathered before any drawing, so the registry is not being walked while the
    // renderer runs.
    for (camera::Camera* camera : camera::CameraRegistry::cameras())
        if (&camera->scene() == &scene && camera->targetTexture && camera->targetTexture->IsCreated())
            cameras_.push_back(camera);
    for (const camera::Camera* camera : cameras_) {
        // The pointer leads into targets_, which the next TargetFor may reallocate, so it is used
        // within this turn of the loop only. Cameras sharing a texture get the same target.
        Target* target = TargetFor(*camera->targetTexture);
        if (!target) continue;
        gl_.BindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
        renderer.Render(scene, target->width, target->height, camera);
        target->used = true;
    }
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    for (Target& target : targets_)
        if (!target.used) Free(target);
    // Free sets the framebuffer name to 0, which is how the dropped entries are recognised; it has
    // to run first or their OpenGL objects would leak.
    std::erase_if(targets_, [](const Target& target) { return target.framebuffer == 0; });
}

// The generation must match too, so a target made for an earlier generation is not shown; 0 means
// there is no picture.
ImTextureID RenderTextureTargets::Find(const camera::RenderTexture& texture) const {
    for (const Target& target : targets_)
        if (target.texture == &texture && target.generation == texture.generation() && target.used)
            return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(target.colour));
    return 0;
}

// When the generation has moved on, a new target is made at the present size. The old one no
// longer matches, stays unused and is freed at the end of Render.
RenderTextureTargets::Target* RenderTextureTargets::TargetFor(const camera::RenderTexture& texture) {
    for (Target& target : targets_)
        if (target.texture == &texture && target.generation == texture.generation()) return &target;
    // OpenGL cannot complete a framebuffer with an empty attachment, so a 0 x 5 texture gets a 1 x
    // 5 target.
    Target made{&texture, texture.generation(), std::max(1, texture.width()), std::max(1, texture.height())};
    if (!Make(made)) return nullptr;
    targets_.push_back(made);
    return &targets_.back();
}

bool RenderTextureTargets::Make(Target& target) {
    gl_.GenTextures(1, &target.colour);
    gl_.BindTexture(GL_TEXTURE_2D, target.colour);
    // Null pixels reserve storage without filling it; the contents come from drawing.
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width, target.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl_.BindTexture(GL_TEXTURE_2D, 0);
    gl_.GenRenderbuffers(1, &target.depth);
    gl_.BindRenderbuffer(GL_RENDERBUFFER, target.depth);
    gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.width, target.height);
    gl_.BindRenderbuffer(GL_RENDERBUFFER, 0);
    gl_.GenFramebuffers(1, &target.framebuffer);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colour, 0);
    gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    // The status is that of the bound framebuffer, so it is asked before the window's is bound
    // again.
    const bool complete = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Error("a render texture of " + std::to_string(target.width) + " x " + std::to_string(target.height) +
                   " cannot be drawn into; its view stays empty");
        Free(target);
    }
    return complete;
}

// Skips names that are 0 and zeroes the rest, so a second call on the same target deletes nothing.
void RenderTextureTargets::Free(Target& target) {
    if (target.framebuffer) gl_.DeleteFramebuffers(1, &target.framebuffer);
    if (target.depth) gl_.DeleteRenderbuffers(1, &target.depth);
    if (target.colour) gl_.DeleteTextures(1, &target.colour);
    target.framebuffer = target.depth = target.colour = 0;
}

} // namespace engine::desktop
