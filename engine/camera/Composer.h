#pragma once

#include "engine/core/Math.h"

namespace engine::camera {

// How a virtual camera aims at its look-at target. Screen positions are fractions of the screen
// (0.5 = centre, y up); the dead zone is a box around the aim point, in the same fractions, inside
// which the target may drift without turning the camera; damping is roughly the seconds the camera
// takes to catch up with a target that left the dead zone (0 = at once).
struct Composer {
    Vector3 trackedObjectOffset;  // added to the target's centre, in the target's own space
    float screenX = 0.5f;
    float screenY = 0.5f;
    float deadZoneWidth = 0;
    float deadZoneHeight = 0;
    float horizontalDamping = 0;
    float verticalDamping = 0;
};

} // namespace engine::camera
