#pragma once

#include "engine/desktop/GlFunctions.h"
#include "engine/desktop/InstancedMesh.h"

#include <array>

namespace engine::desktop {

// Spheres in a few levels of detail, finest first. A sphere that covers few pixels is drawn with
// a coarser mesh: the copy's outline still strays by under half a pixel from a true sphere's,
// and the software rasteriser shades and sets up a fraction of the triangles (balls, their trail
// points and the figures' heads are most of the triangles of a court).
class SphereLevels {
public:
    // The most a copy's outline may stray from the sphere's, in pixels.
    static constexpr float kOutlineTolerancePixels = 0.5f;

    explicit SphereLevels(const GlFunctions& gl);

    // The mesh to draw a sphere that spans `pixelDiameter` on screen with.
    InstancedMesh& For(float pixelDiameter);
    void DrawQueued();

private:
    struct Level {
        InstancedMesh mesh;
        float maxPixelDiameter; // the widest a copy may be drawn with this mesh
    };
    static Level Build(const GlFunctions& gl, int slices, int stacks);

    std::array<Level, 5> levels_; // finest first
};

} // namespace engine::desktop
