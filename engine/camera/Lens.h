#pragma once

namespace engine::camera {

// What a camera sees: vertical field of view in degrees and the clip planes in world units.
struct Lens {
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    static Lens Lerp(const Lens& a, const Lens& b, float t) {
        return {a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t,
                a.nearClipPlane + (b.nearClipPlane - a.nearClipPlane) * t,
                a.farClipPlane + (b.farClipPlane - a.farClipPlane) * t};
    }
};

} // namespace engine::camera
