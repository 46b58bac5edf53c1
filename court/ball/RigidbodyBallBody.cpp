#include "court/ball/RigidbodyBallBody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <stdexcept>

namespace {
// The usual world gravity, for a ball whose scene has no physics world (yet).
constexpr engine::Vector3 kStandardGravity{0, -9.81f, 0};
} // namespace

engine::Rigidbody* RigidbodyBallBody::Body() {
    if (!body.Get()) {
        engine::Rigidbody* found = gameObject().GetComponent<engine::Rigidbody>();
        if (!found) throw std::logic_error("the ball \"" + gameObject().name() + "\" has no rigid body");
        body = found;
    }
    return body.Get();
}

void RigidbodyBallBody::SetPhysicsEnabled(bool enabled) {
    engine::Rigidbody& rigidbody = *Body();
    // No physics step runs between these switches. The speed the ball handed over while the body
    // was kinematic is kept and taken along when it turns dynamic.
    if (enabled) {
        rigidbody.SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        rigidbody.SetDetectCollisions(true);
        rigidbody.SetKinematic(false);
    } else {
        rigidbody.SetKinematic(true);
        rigidbody.SetDetectCollisions(false);
        rigidbody.SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
    }
}

void RigidbodyBallBody::SetContinuousDetection(bool continuous) {
    Body()->SetCollisionDetectionMode(continuous ? engine::CollisionDetectionMode::Continuous
                                                 : engine::CollisionDetectionMode::Discrete);
}

void RigidbodyBallBody::SetVelocity(engine::Vector3 velocity) { Body()->SetVelocity(velocity); }

void RigidbodyBallBody::SetAngularVelocity(engine::Vector3 angularVelocity) {
    Body()->SetAngularVelocity(angularVelocity);
}

engine::Vector3 RigidbodyBallBody::Gravity() const {
    const engine::PhysicsWorld* world = engine::PhysicsWorld::Of(scene());
    return world ? world->gravity() : kStandardGravity;
}
