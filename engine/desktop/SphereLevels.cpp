#include "engine/desktop/SphereLevels.h"

#include "engine/desktop/PrimitiveGeometry.h"

#include <limits>

namespace engine::desktop {

SphereLevels::SphereLevels(const GlFunctions& gl)
    : levels_{Build(gl, 24, 16), Build(gl, 16, 10), Build(gl, 12, 8), Build(gl, 8, 6), Build(gl, 6, 4)} {
    // The finest mesh draws every sphere too wide for the others, however near.
    levels_[0].maxPixelDiameter = std::numeric_limits<float>::infinity();
}

SphereLevels::Level SphereLevels::Build(const GlFunctions& gl, int slices, int stacks) {
    const MeshData data = geometry::Sphere(slices, stacks);
    // The outline strays by the radius times the mesh's gap: half a diameter.
    const float gap = geometry::InwardGap(data);
    return {InstancedMesh(gl, data, InstancedMesh::Surface::Closed), 2 * kOutlineTolerancePixels / gap};
}

InstancedMesh& SphereLevels::For(float pixelDiameter) {
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level)
        if (pixelDiameter <= level->maxPixelDiameter) return level->mesh;
    return levels_[0].mesh; // not a number
}

void SphereLevels::DrawQueued() {
    for (Level& level : levels_) level.mesh.DrawQueued();
}

} // namespace engine::desktop
