#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The visible shape of an object: one primitive with a flat colour, sized in the object's local
// units before its transform's scale. The desktop renderer draws every enabled one; headless runs
// ignore them.
enum class PrimitiveShape { Box, Sphere, Cylinder, Capsule, Plane, Torus };

class PrimitiveMesh : public Component {
public:
    PrimitiveShape shape = PrimitiveShape::Box;
    // Box: full extents; Sphere: x = diameter; Cylinder and Capsule: x = diameter, y = height;
    // Plane: x and z extents; Torus: x = outer diameter, y = tube diameter.
    Vector3 size{1, 1, 1};
    Color color{1, 1, 1, 1};
};

} // namespace engine
