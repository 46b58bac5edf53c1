#pragma once

#include "engine/core/Math.h"

namespace engine {
class PrimitiveMesh;
}

namespace engine::desktop {

// Lets animated figures show their state by bending their parts at draw time, without moving the
// transforms the game reads. The renderer asks once per mesh and frame.
class PoseHints {
public:
    virtual ~PoseHints() = default;
    // Sets an extra offset and rotation in the mesh's own space and returns true, or returns false
    // to draw the mesh as it stands.
    virtual bool Adjust(const PrimitiveMesh& mesh, Vector3& localOffset, Quaternion& localRotation) const = 0;
};

} // namespace engine::desktop
