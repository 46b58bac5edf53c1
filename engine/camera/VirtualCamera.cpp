#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraRegistry.h"
#include "engine/camera/DollyFollower.h"
#include "engine/core/Screen.h"
#include "engine/ui/Vector2.h"

#include <algorithm>
#include <cmath>

namespace engine::camera {

namespace {

// The share of an offset beyond the dead zone that the camera takes up this frame.
float DampedShare(float damping, float deltaTime) {
    if (damping <= 0) return 1;
    constexpr float kResidualLog = -4.6f; // about 1 % left after `damping` seconds
    return 1 - std::exp(kResidualLog * deltaTime / damping);
}

// Moves value towards goal, leaving it alone inside halfWidth of the goal.
float ApplyDeadZone(float value, float goal, float halfWidth, float share) {
    const float error = value - goal;
    if (std::fabs(error) <= halfWidth) return value;
    const float beyond = error > 0 ? error - halfWidth : error + halfWidth;
    return value - beyond * share;
}

} // namespace

void VirtualCamera::OnEnable() {
    placed_ = false;
    CameraRegistry::Add(CameraRegistry::virtualCameras_, this);
}

void VirtualCamera::OnDisable() { CameraRegistry::Remove(CameraRegistry::virtualCameras_, this); }

Vector3 VirtualCamera::BodyPosition(float& roll) const {
    roll = 0;
    if (const auto* dolly = gameObject().GetComponent<DollyFollower>(); dolly && dolly->HasPath()) {
        roll = dolly->Roll();
        return dolly->Position();
    }
    if (const GameObject* target = follow.Get()) return target->WorldPosition() + followOffset;
    return gameObject().WorldPosition();
}

Quaternion VirtualCamera::Aim(Vector3 position, Vector3 target, float deltaTime) {
    const float tanV = std::tan(lens.fieldOfView * kDegToRad * 0.5f);
    const float aspect =
        Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) : 1.0f;
    const float tanH = tanV * aspect;
    const Vector2 goal{composer.screenX, composer.screenY};

    Vector2 point = goal;
    if (placed_) {
        // Where the target now falls on screen with last frame's aim; it is pulled back towards
        // the goal only by what lies beyond the dead zone, at the damped pace.
        const Vector3 local = state_.rotation.Inverse() * (target - position);
        if (local.z > 1e-4f) {
            point = {local.x / (local.z * tanH) * 0.5f + 0.5f, local.y / (local.z * tanV) * 0.5f + 0.5f};
            point.x = ApplyDeadZone(point.x, goal.x, composer.deadZoneWidth * 0.5f,
                                    DampedShare(composer.horizontalDamping, deltaTime));
            point.y = ApplyDeadZone(point.y, goal.y, composer.deadZoneHeight * 0.5f,
                                    DampedShare(composer.verticalDamping, deltaTime));
        }
    }
    // The turn without roll (a yaw after a pitch) that takes the camera-space direction through
    // `point` onto the direction of the target.
    const Vector3 seen = Vector3{(point.x - 0.5f) * 2 * tanH, (point.y - 0.5f) * 2 * tanV, 1}.Normalized();
    const Vector3 wanted = (target - position).Normalized();
    const float reach = std::sqrt(seen.y * seen.y + seen.z * seen.z);
    const float pitch = std::acos(std::clamp(wanted.y / reach, -1.0f, 1.0f)) - std::atan2(seen.z, seen.y);
    const Quaternion pitched = Quaternion::AngleAxis(pitch / kDegToRad, {1, 0, 0});
    const Vector3 afterPitch = pitched * seen;
    const float yaw = std::atan2(wanted.x, wanted.z) - std::atan2(afterPitch.x, afterPitch.z);
    return Quaternion::AngleAxis(yaw / kDegToRad, {0, 1, 0}) * pitched;
}

void VirtualCamera::UpdateState(float deltaTime) {
    float roll = 0;
    const Vector3 position = BodyPosition(roll);
    Quaternion rotation = gameObject().WorldRotation();
    if (const GameObject* target = lookAt.Get()) {
        const Vector3 aimAt = target->WorldPosition() + target->WorldRotation() * composer.trackedObjectOffset;
        if (Vector3::Distance(aimAt, position) > 1e-5f) rotation = Aim(position, aimAt, deltaTime);
    }
    if (roll != 0) rotation = rotation * Quaternion::AngleAxis(roll, {0, 0, 1});
    state_ = {position, rotation, lens};
    placed_ = true;
    gameObject().SetWorldPosition(position);
    gameObject().SetWorldRotation(rotation);
}

} // namespace engine::camera
