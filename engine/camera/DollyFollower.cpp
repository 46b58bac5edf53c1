/*
 * Looks the path up through its handle on each call, falling back to the object's own position and
 * zero roll without one.
 */
#include "engine/camera/DollyFollower.h"

#include "engine/core/GameObject.h"

namespace engine::camera {

Vector3 DollyFollower::Position() const {
    const SmoothPath* track = path.Get();
    return track ? track->EvaluatePosition(pathPosition) : gameObject().WorldPosition();
}

float DollyFollower::Roll() const {
    const SmoothPath* track = path.Get();
    return track ? track->EvaluateRoll(pathPosition) : 0;
}

} // namespace engine::camera
