#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Collision.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class Collider;
class GameObject;
class Loop;
class Rigidbody;
class Scene;

// The rigid-body simulation of one scene. Colliders and bodies of the scene join it when they are
// enabled. Each fixed step moves the bodies, writes their placement back to their objects and then
// delivers the collision and trigger notices the step produced: enter notices to both sides, and
// trigger exit notices when a collider leaves a trigger.
//
// Create it after its scene (objects enabled before it join it then) and destroy it before; the
// loop that steps it must not run past it.
class PhysicsWorld {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of a scene, or none.
    static PhysicsWorld* Of(const Scene& scene);

    // Steps this world in every fixed step of the loop.
    void StepWith(Loop& loop);
    // One step of dt seconds, then its notices.
    void Step(float dt);

    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 gravity);

    // The closest non-trigger collider along the ray, among the layers of the mask.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                 std::uint32_t layerMask = kAllLayers);
    // The closest non-trigger collider along the ray whose object has the tag; others are passed through.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::string_view tag, RaycastHit& hit);

private:
    friend class Collider;
    friend class Rigidbody;
    struct Impl;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    // Re-enters a body after a change of kind or filtering.
    void RefreshBody(Rigidbody& body);
    // Sets a body's continuous detection as its mode says, in place.
    void ApplyDetectionMode(Rigidbody& body);

    // Places pending colliders (into their body or as static objects) and rebuilds changed bodies.
    void Resolve();
    void PlaceStandalone(Collider& collider);
    void DetachCollider(Collider& collider);
    void RebuildBody(Rigidbody& body);
    void EnterWorld(Rigidbody& body);
    void LeaveWorld(Rigidbody& body);
    void PullTransforms();
    void PushTransforms();
    void GatherTouches();
    void DeliverNotices();
    void Deliver(GameObject& object, const Collision* collision, Collider* other, int kind);
    bool CastRay(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                 std::string_view tag, bool byTag, RaycastHit& hit);
    static Collider* ColliderOf(const void* bulletObject, int childIndex);

    Scene& scene_;
    Vector3 gravity_{0, -9.81f, 0};
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
