#pragma once

#include "engine/desktop/GlFunctions.h"

#include <imgui.h>

#include <cstdint>
#include <vector>

namespace engine {
class Scene;
namespace camera {
class Camera;
class RenderTexture;
} // namespace camera
} // namespace engine

namespace engine::desktop {

class SceneRenderer;

// The framebuffers behind the scene's render textures: each frame, every live camera that draws
// into a created texture renders the scene into that texture's framebuffer, made at its first use
// (and again for a new generation). A framebuffer that no camera drew into in a frame (its texture
// released, its camera gone) is freed. UI images show the colour attachment. Needs the window's
// OpenGL context current while it lives.
class RenderTextureTargets {
public:
    // Looks its framebuffer entry points up in the current context; throws std::runtime_error
    // naming the first one that is missing.
    explicit RenderTextureTargets(const GlFunctions& gl);
    ~RenderTextureTargets();
    RenderTextureTargets(const RenderTextureTargets&) = delete;
    RenderTextureTargets& operator=(const RenderTextureTargets&) = delete;

    // Draws the cameras' textures, then leaves the window's framebuffer bound.
    void Render(const Scene& scene, SceneRenderer& renderer);
    // The drawn picture of texture, or 0 while it has none (released, or not drawn yet).
    ImTextureID Find(const camera::RenderTexture& texture) const;
    std::size_t Count() const { return targets_.size(); }

private:
    struct Target {
        const camera::RenderTexture* texture = nullptr; // compared, never read: it may be gone
        std::uint64_t generation = 0;
        int width = 0, height = 0;
        unsigned framebuffer = 0, colour = 0, depth = 0;
        bool used = false; // drawn into this frame
    };
    // The target of this generation of texture, made when there is none; null when it cannot be.
    Target* TargetFor(const camera::RenderTexture& texture);
    bool Make(Target& target);
    void Free(Target& target);

    const GlFunctions& gl_;
    std::vector<Target> targets_;
    std::vector<camera::Camera*> cameras_; // reused every frame
};

} // namespace engine::desktop
