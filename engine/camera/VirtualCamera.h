#pragma once

#include "engine/camera/CameraState.h"
#include "engine/camera/Composer.h"
#include "engine/camera/Lens.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine::camera {

// A camera placement the brain may put the real camera on. Its position comes from a
// DollyFollower on the same object when there is one, else from the follow target plus
// followOffset (world space), else from its own object. With a look-at target the composer aims
// it; without one it keeps its object's rotation. Each update writes the result back onto its
// object, so the object shows where the camera stands.
class VirtualCamera : public Component {
public:
    int priority = 10;
    Handle<GameObject> follow;
    Handle<GameObject> lookAt;
    Vector3 followOffset;
    Lens lens;
    Composer composer;

    const CameraState& state() const { return state_; }

    // Brings the state to this frame; dead zones and damping act over deltaTime seconds. The first
    // update after the camera became live places it at once.
    void UpdateState(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 BodyPosition(float& roll) const;
    Quaternion Aim(Vector3 position, Vector3 target, float deltaTime);

    CameraState state_;
    bool placed_ = false;
};

} // namespace engine::camera
