#pragma once

#include "court/ball/BallBody.h"
#include "engine/core/Handle.h"

namespace engine {
class Rigidbody;
}

// The ball's body in the physics world: the rigid body on the ball's object, switched between the
// kinematic flight and the real fall through the hoop.
class RigidbodyBallBody : public BallBody {
public:
    void SetPhysicsEnabled(bool enabled) override;
    void SetContinuousDetection(bool continuous) override;
    void SetVelocity(engine::Vector3 velocity) override;
    void SetAngularVelocity(engine::Vector3 angularVelocity) override;
    engine::Vector3 Gravity() const override;

private:
    engine::Rigidbody* Body();

    engine::Handle<engine::Rigidbody> body;
};
