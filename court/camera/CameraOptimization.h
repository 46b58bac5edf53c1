#pragma once

#include "court/camera/CanvasStateControllerForCameraOptimization.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"

#include <cstdint>
#include <vector>

namespace engine::camera {
class Camera;
}

// Saves drawing what screens hide: while a full-screen panel is open the court camera draws only
// the layers of the full-panel mask (none by default: the panel covers the court), and while a
// main panel is open the three navigation bars are closed, to come back as they were, or as the
// navigation asked meanwhile, when it closes.
class CameraOptimization : public engine::Component {
public:
    std::uint32_t fullPanelCullingMask = 0;

    // From the start-up, once the bars exist; camera: the court camera.
    void InitAwake(engine::camera::Camera& camera);
    void SetCameraCullingToFullPanel();
    void SetCameraCullingToDefault();
    void EnableCanvasStates(bool value);
    void RefreshOriginalStates();
    void OnDisable() override;

private:
    engine::Handle<engine::camera::Camera> mainCamera;
    std::uint32_t defaultCullingMask = ~0u;
    std::vector<CanvasStateControllerForCameraOptimization> canvasStates;
    engine::Subscriptions subscriptions_;
};
