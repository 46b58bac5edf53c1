/*
 * Ties a collider's place in the physics world to its enabled state: enabling adds it, disabling
 * removes it, and a changed trigger flag takes it out and puts it back.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    Refresh();
}

Rigidbody* Collider::attachedRigidbody() const {
    // A Rigidbody that is in no world is passed over, and the search goes on upwards.
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* body = o->GetComponent<Rigidbody>(); body && body->world_) return body;
    return nullptr;
}

void Collider::Refresh() {
    if (!world_) return;
    // The reference is taken first, so adding again does not depend on what removal does to
    // world_.
    PhysicsWorld& world = *world_;
    world.RemoveCollider(*this);
    world.AddCollider(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(scene())) {
        world->AddCollider(*this);
        return;
    }
    // One flag serves all colliders, so the warning appears once per run.
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Warning("physics: a collider was enabled in a scene without a physics world; it waits for one");
    }
}

void Collider::OnDisable() {
    // world_ is null for a collider that no world has taken in.
    if (world_) world_->RemoveCollider(*this);
}

} // namespace engine
