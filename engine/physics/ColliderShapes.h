#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
};

// A capsule along the object's local y axis; height is the full length, caps included.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
};

class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1}; // full extents
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
};

// A flat surface whose top face lies in the object's local x-z plane, size.x by size.z, with a
// slab of solid below it so that nothing tunnels through the face.
class PlaneCollider : public Collider {
public:
    static constexpr float kThickness = 0.2f;
    float sizeX = 10.0f;
    float sizeZ = 10.0f;
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    Vector3 ShapeOffset() const override { return {0, -kThickness / 2, 0}; }
};

} // namespace engine
