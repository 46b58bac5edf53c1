#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

// Marks one slot's camera placement: its virtual camera lends the court camera its lens and
// composer at that slot, and the place where it stood when enabled is where the dolly path meets it.
class SlotVirtualCameraController : public engine::Component {
public:
    engine::camera::VirtualCamera* VirtualCamera() const { return virtualCamera.Get(); }
    engine::Vector3 DefaultPosition() const { return defaultPosition; }

    void OnEnable() override;

private:
    engine::Handle<engine::camera::VirtualCamera> virtualCamera;
    engine::Vector3 defaultPosition;
};
