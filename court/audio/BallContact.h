#pragma once

#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"

#include <string>

namespace engine {
struct Collision;
class Rigidbody;
}

// What a ball's collision tells a contact sound: the first contact point, the contact's relative
// velocity, the ball (its object and the id of the player who threw it) and which of this object's
// colliders was hit. The collision hook fills it from the physics notice.
struct BallContact {
    // The thrower id of a body that carries no ball; never equal to a player id or to "no active player".
    static constexpr int kNoBall = -2;

    bool hasContactPoint = true;
    engine::Vector3 point;
    engine::Vector3 relativeVelocity;
    engine::ObjectId ball;      // the object that hit
    std::string ballName;       // for the contact log line
    int ballPlayerId = kNoBall; // the Ball's playerId
    engine::ObjectId thisCollider; // the object of this side's collider that was hit

    // The contact a physics collision notice describes, seen from the object that received it.
    static BallContact FromCollision(const engine::Collision& collision);
    // The thrower id of the ball a body carries, or kNoBall.
    static int ThrowerOf(const engine::Rigidbody* body);
};
