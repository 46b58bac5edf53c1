#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// The rigid body of a pooled ball, as the ball drives it: off while the ball flies its computed arc,
// on once the ball is handed to physics at the end of its flight. The physics layer puts its
// implementation on the ball template beside the `Ball`.
class BallBody : public engine::Component {
public:
    // On: dynamic, collisions detected, continuous detection (the ball is fast when it arrives).
    // Off: kinematic, no collision detection, discrete detection. Velocities set while off take
    // effect when it is turned on.
    virtual void SetPhysicsEnabled(bool enabled) = 0;
    // Continuous detection of a ball in physics, on or off; a ball on the floor no longer needs it.
    virtual void SetContinuousDetection(bool continuous) = 0;
    virtual void SetVelocity(engine::Vector3 velocity) = 0;
    virtual void SetAngularVelocity(engine::Vector3 angularVelocity) = 0;
    // The physics world's gravity, in metres per second squared.
    virtual engine::Vector3 Gravity() const = 0;
};
