#include "engine/physics/Rigidbody.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

// Room for a few colliders, so that a pooled body entering the world the first time allocates none.
Rigidbody::Rigidbody() { colliders_.reserve(4); }
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float mass) {
    mass_ = mass > 0 ? mass : 1e-3f;
    if (world_) world_->RefreshBody(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    if (world_) world_->RefreshBody(*this);
    // A kinematic body is driven by its transform; the speed it had is gone, and a speed given while
    // it is kinematic is what it leaves with.
    if (kinematic) velocity_ = angularVelocity_ = {};
}

void Rigidbody::SetDetectCollisions(bool detect) {
    if (detectCollisions_ == detect) return;
    detectCollisions_ = detect;
    if (world_) world_->RefreshBody(*this);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    if (detectionMode_ == mode) return;
    detectionMode_ = mode;
    if (world_) world_->ApplyDetectionMode(*this);
}

void Rigidbody::SetUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    if (world_) world_->RefreshBody(*this);
}

Vector3 Rigidbody::velocity() const {
    return body_ && inWorld_ && !kinematic_ ? FromBt(body_->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    velocity_ = velocity;
    if (body_ && !kinematic_) {
        body_->setLinearVelocity(ToBt(velocity));
        body_->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ && inWorld_ && !kinematic_ ? FromBt(body_->getAngularVelocity()) : angularVelocity_;
}

Vector3 Rigidbody::ClampedSpin(Vector3 spin) const {
    const float length = spin.Length();
    return length > maxAngularVelocity_ && length > 0 ? spin * (maxAngularVelocity_ / length) : spin;
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    angularVelocity_ = ClampedSpin(angularVelocity);
    if (body_ && !kinematic_) {
        body_->setAngularVelocity(ToBt(angularVelocity_));
        body_->activate(true);
    }
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    maxAngularVelocity_ = radiansPerSecond < 0 ? 0 : radiansPerSecond;
    SetAngularVelocity(angularVelocity());
}

bool Rigidbody::IsSleeping() const {
    if (!body_ || !inWorld_) return sleepRequested_;
    // A still kinematic body sleeps inside Bullet only to save the steps' work.
    if (kinematic_) return false;
    return body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    sleepRequested_ = true;
    velocity_ = angularVelocity_ = {};
    if (body_ && !kinematic_) {
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
        body_->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    sleepRequested_ = false;
    if (body_ && !kinematic_) body_->activate(true);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(scene())) world->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->RemoveBody(*this);
}

} // namespace engine
