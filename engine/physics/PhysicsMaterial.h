#pragma once

namespace engine {

// How a collider's surface answers a contact. Two touching surfaces use the mean of their values.
struct PhysicsMaterial {
    float bounciness = 0.0f; // 0: no bounce, 1: keeps all of the approach speed
    float friction = 0.6f;
};

} // namespace engine
