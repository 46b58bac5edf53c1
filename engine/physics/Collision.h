#pragma once

#include "engine/core/Math.h"

#include <array>
#include <string>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// One point where two colliders touch, seen from the side that receives the notice.
struct ContactPoint {
    Vector3 point;                   // world position
    Vector3 normal;                  // points from the other collider towards this one
    float separation = 0;            // negative when the colliders overlap
    Collider* thisCollider = nullptr;  // which of the receiver's colliders was touched
    Collider* otherCollider = nullptr;
};

// A collision enter notice, seen from the receiving side. Valid during the notice only.
struct Collision {
    static constexpr int kMaxContacts = 4;

    Collider* collider = nullptr;   // the other side's collider
    Rigidbody* rigidbody = nullptr; // the other side's body, none for a static collider
    GameObject* gameObject = nullptr;
    // Velocity of the other side relative to this one just before the step that made the contact.
    Vector3 relativeVelocity;
    std::array<ContactPoint, kMaxContacts> contacts{};
    int contactCount = 0;

    const std::string& tag() const; // the other object's tag
    const ContactPoint& GetContact(int index) const { return contacts[static_cast<std::size_t>(index)]; }
};

// The closest collider a ray met.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

} // namespace engine
