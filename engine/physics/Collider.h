#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsMaterial.h"

#include <memory>

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// The solid (or trigger) volume of an object. A collider on an object with a Rigidbody, or below
// one, moves with that body and is part of its shape; any other collider is static and follows its
// object's transform. A trigger never pushes anything back; it only reports what enters and leaves.
//
// The shape fields are read when the collider takes its place in the world, at the first step or
// ray cast after it was enabled; call Refresh after changing them later.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    Vector3 center;            // offset of the shape in the object's local space
    PhysicsMaterial material;  // for a body with several colliders, its first collider's counts
    int layer = 0;             // 0 to 31, for ray cast masks

    // The body this collider moves with: a Rigidbody on its object or the nearest one above it.
    Rigidbody* attachedRigidbody() const;

    // Rebuilds the collider's part of the physics world from its current fields.
    void Refresh();

    // The shape in local units, its sizes multiplied by the given (positive) scale, centred at the
    // origin; `center` is applied by the world.
    virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const = 0;
    // Where the shape's centre sits relative to `center`, in unscaled local units.
    virtual Vector3 ShapeOffset() const { return {}; }

protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr; // the body whose shape holds this collider
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_; // own object when static or a trigger
    Vector3 syncedPosition_;
    Quaternion syncedRotation_;
};

} // namespace engine
