#pragma once

#include "engine/camera/Lens.h"
#include "engine/core/Math.h"

namespace engine::camera {

// Where a camera stands, where it looks and through which lens: what a virtual camera proposes
// and what the brain puts on the real camera.
struct CameraState {
    Vector3 position;
    Quaternion rotation;
    Lens lens;

    static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
        return {Vector3::Lerp(a.position, b.position, t), Quaternion::Slerp(a.rotation, b.rotation, t),
                Lens::Lerp(a.lens, b.lens, t)};
    }
};

} // namespace engine::camera
