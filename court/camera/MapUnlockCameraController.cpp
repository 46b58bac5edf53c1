#include "court/camera/MapUnlockCameraController.h"

#include "core/events/EventManager.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/GameObject.h"

void MapUnlockCameraController::OnEnable() {
    subscriptions_.Add(EventManager::OnActivateMapUnlockCamera, this, &MapUnlockCameraController::ActivateMapUnlockCamera);
}

void MapUnlockCameraController::OnDisable() {
    subscriptions_.Clear();
    // The director may go before this controller, so its notice is released by hand while its handle lives.
    if (auto* director = timelineDirector.Get()) director->onStopped.Unsubscribe(this, &MapUnlockCameraController::TimelineStopped);
}

void MapUnlockCameraController::ActivateMapUnlockCamera() {
    engine::anim::PlayableDirector* director = timelineDirector.Get();
    if (!director) return;
    // The court camera's brain follows whichever of these cameras the tracks switch on, by priority.
    for (const auto& camera : virtualCameras)
        if (engine::GameObject* object = camera.Get()) {
            object->SetActive(true);
            director->Bind(object->name(), object);
        }
    director->onStopped.Unsubscribe(this, &MapUnlockCameraController::TimelineStopped);
    director->onStopped.Subscribe(this, &MapUnlockCameraController::TimelineStopped);
    director->Play();
}

void MapUnlockCameraController::TimelineStopped(engine::anim::PlayableDirector& director) {
    director.onStopped.Unsubscribe(this, &MapUnlockCameraController::TimelineStopped);
    for (const auto& camera : virtualCameras)
        if (engine::GameObject* object = camera.Get()) object->SetActive(false);
    EventManager::NewCourtUnlockCameraAnimationFinished();
}
