#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>
#include <vector>

class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;

enum class CollisionDetectionMode { Discrete, Continuous };

// Puts its object under the physics world: the object's transform follows the body after each
// fixed step. A kinematic body is moved by its transform instead and pushes dynamic bodies aside.
// The body's shape is made of the colliders on its object and below it (down to any object with a
// body of its own). Settings may be made before the body enters the world.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    bool isKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    // Off: the body neither touches nor reports anything.
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool detect);
    // Continuous: a fast body is swept along its step so that it cannot pass through thin colliders.
    CollisionDetectionMode collisionDetectionMode() const { return detectionMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);

    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    // Radians per second about each world axis; never above maxAngularVelocity in length.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 angularVelocity);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    // A resting body sleeps until something touches it or it is woken.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class PhysicsWorld;

    Vector3 ClampedSpin(Vector3 spin) const;

    float mass_ = 1;
    bool kinematic_ = false;
    bool detectCollisions_ = true;
    CollisionDetectionMode detectionMode_ = CollisionDetectionMode::Discrete;
    bool useGravity_ = true;
    float maxAngularVelocity_ = 7;
    Vector3 velocity_;        // kept while the body is outside the world
    Vector3 angularVelocity_;
    bool sleepRequested_ = false;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> shape_;
    std::vector<Collider*> colliders_; // in the order of the shape's children
    bool shapeDirty_ = false;
    bool inWorld_ = false; // in the simulation; a kinematic body that detects nothing waits outside
    Vector3 preStepVelocity_;
    Vector3 syncedPosition_;
    Quaternion syncedRotation_;
};

} // namespace engine
