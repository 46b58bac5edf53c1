/*
 * Converts between screen pixels and world space using the object's world placement and the lens's
 * vertical field of view, and picks a scene's main camera. Both screen-to-world conversions build
 * on DirectionThrough, while WorldToScreenPoint runs the same maths backwards, so a change to one
 * side must be mirrored in the other. Being enabled or disabled moves the camera in and out of the
 * registry list that Main scans.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/CameraRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

#include <cmath>

namespace engine::camera {

namespace {
float Aspect() {
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) : 1.0f;
}
} // namespace

Camera* Camera::Main(const Scene& scene) {
    Camera* first = nullptr;
    for (Camera* camera : CameraRegistry::cameras()) {
        if (&camera->scene() != &scene || camera->targetTexture) continue;
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    return first;
}

Vector3 Camera::DirectionThrough(Vector2 screenPoint) const {
    const float tanHalf = std::tan(lens.fieldOfView * kDegToRad * 0.5f);
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const float nx = w > 0 ? screenPoint.x / w * 2 - 1 : 0;
    const float ny = h > 0 ? screenPoint.y / h * 2 - 1 : 0;
    // On a 200 x 100 screen with a 90 degree lens, pixel (150, 50) has nx = 0.5 and ny = 0, which
    // gives (1, 0, 1). Because z stays 1, scaling by a depth reaches that depth along the forward
    // axis, not that distance from the camera.
    return {nx * tanHalf * Aspect(), ny * tanHalf, 1};
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    const Vector3 local = DirectionThrough(screenPoint);
    const Quaternion rotation = gameObject().WorldRotation();
    return {gameObject().WorldPosition() + rotation * (local * lens.nearClipPlane), (rotation * local).Normalized()};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screenPoint, float depth) const {
    return gameObject().WorldPosition() + gameObject().WorldRotation() * (DirectionThrough(screenPoint) * depth);
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Vector3 local = gameObject().WorldRotation().Inverse() * (worldPoint - gameObject().WorldPosition());
    const float tanHalf = std::tan(lens.fieldOfView * kDegToRad * 0.5f);
    // In the camera's own plane the divide below would blow up, so x and y are just 0 here.
    // Callers have to look at z first, also because a negative z mirrors x and y.
    if (std::fabs(local.z) < 1e-6f) return {0, 0, local.z};
    const float nx = local.x / (local.z * tanHalf * Aspect()), ny = local.y / (local.z * tanHalf);
    return {(nx + 1) * 0.5f * static_cast<float>(Screen::width()), (ny + 1) * 0.5f * static_cast<float>(Screen::height()),
            local.z};
}

Matrix4x4 Camera::ViewMatrix() const { return Matrix4x4::View(gameObject().WorldPosition(), gameObject().WorldRotation()); }

void Camera::OnEnable() { CameraRegistry::Add(CameraRegistry::cameras_, this); }

void Camera::OnDisable() { CameraRegistry::Remove(CameraRegistry::cameras_, this); }

} // namespace engine::camera
