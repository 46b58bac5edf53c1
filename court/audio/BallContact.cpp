/*
 * Flattens a physics collision into plain data, so that contact sounds need neither the collision
 * nor its bodies afterwards. ThrowerOf supplies the thrower's id from the body alone.
 */
#include "court/audio/BallContact.h"

#include "court/ball/Ball.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

BallContact BallContact::FromCollision(const engine::Collision& collision) {
    BallContact contact;
    // A collision without contact points leaves point and thisCollider at their defaults; the
    // other fields are still filled.
    contact.hasContactPoint = collision.contactCount > 0;
    if (contact.hasContactPoint) {
        const engine::ContactPoint& first = collision.GetContact(0);
        contact.point = first.point;
        if (first.thisCollider) contact.thisCollider = first.thisCollider->gameObject().GetObjectId();
    }
    contact.relativeVelocity = collision.relativeVelocity;
    // The ball is the other side's body; a collider without one stands for itself.
    const engine::GameObject* ball = collision.rigidbody ? &collision.rigidbody->gameObject() : collision.gameObject;
    if (ball) {
        contact.ball = ball->GetObjectId();
        contact.ballName = ball->name();
    }
    contact.ballPlayerId = ThrowerOf(collision.rigidbody);
    return contact;
}

int BallContact::ThrowerOf(const engine::Rigidbody* body) {
    // Ball is looked up on the body's own object; no body or no Ball gives kNoBall, -2.
    const Ball* ball = body ? body->gameObject().GetComponent<Ball>() : nullptr;
    return ball ? ball->PlayerID() : kNoBall;
}
