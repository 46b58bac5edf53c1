#pragma once

#include "engine/camera/Matrix4x4.h"
#include "engine/core/Math.h"
#include "engine/desktop/FontAtlas.h"
#include "engine/desktop/GlFunctions.h"

#include <memory>
#include <vector>

namespace engine {
class Scene;
class WorldText;
} // namespace engine

namespace engine::desktop {

// Draws every enabled WorldText of a scene as camera-facing glyph quads from one font atlas, in
// one draw call, blended over what the scene renderer drew and hidden by what stands in front.
// Needs the window's OpenGL context current while it lives. Without its font it draws nothing and
// says so once.
class WorldTextRenderer {
public:
    WorldTextRenderer(const GlFunctions& gl, const std::filesystem::path& font, float pixelHeight = 64);
    ~WorldTextRenderer();
    WorldTextRenderer(const WorldTextRenderer&) = delete;
    WorldTextRenderer& operator=(const WorldTextRenderer&) = delete;

    // right and up: the camera's world axes, which the text plane takes.
    void Render(const Scene& scene, const Matrix4x4& viewProjection, Vector3 right, Vector3 up);

private:
    struct Vertex {
        float x, y, z, u, v, r, g, b, a;
    };
    void AddText(const WorldText& text, Vector3 right, Vector3 up);
    void AddLine(const WorldText& text, Vector3 centre, Vector3 right, Vector3 up, Color color);

    const GlFunctions& gl_;
    std::unique_ptr<FontAtlas> atlas_;
    unsigned program_ = 0, texture_ = 0, vertexArray_ = 0, vertexBuffer_ = 0;
    int mvpLocation_ = -1, atlasLocation_ = -1;
    std::vector<WorldText*> texts_;  // reused every frame
    std::vector<Vertex> vertices_;   // reused every frame
};

} // namespace engine::desktop
