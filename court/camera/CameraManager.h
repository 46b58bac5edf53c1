#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"

namespace engine {
class AudioListener;
}
namespace engine::camera {
class Camera;
}

// Swaps the screen between the court camera and the dunk and freestyle cameras: exactly one of
// them, with its audio listener, is on.
class CameraManager : public engine::Component {
public:
    // The game scene's three cameras; each carries its own audio listener.
    engine::Handle<engine::camera::Camera> mainCamera;
    engine::Handle<engine::camera::Camera> dunkCamera;
    engine::Handle<engine::camera::Camera> freeStyleCamera;

    void Init();

    void ActivateMainCamera();
    void ActivateDunkCamera();
    void ActivateFreeStyleCamera();

    void OnDisable() override;

private:
    void Show(bool main, bool dunk, bool freeStyle);

    engine::Handle<engine::AudioListener> mainListener;
    engine::Handle<engine::AudioListener> dunkListener;
    engine::Handle<engine::AudioListener> freeStyleListener;
    engine::Subscriptions subscriptions_;
};
