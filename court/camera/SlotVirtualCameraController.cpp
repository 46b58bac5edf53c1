/*
 * Takes the virtual camera and world position on enabling; later moves leave DefaultPosition
 * unchanged.
 */
#include "court/camera/SlotVirtualCameraController.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"

void SlotVirtualCameraController::OnEnable() {
    virtualCamera = gameObject().GetComponent<engine::camera::VirtualCamera>();
    defaultPosition = gameObject().WorldPosition();
}
