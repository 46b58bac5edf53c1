/*
 * Turns dunk and freestyle events into camera changes: a start event leads to that shot's camera,
 * and either finish event leads back to the main one. Each change goes through Show, which handles
 * a camera and its listener together. Init must run after the three camera handles are set,
 * because it looks the listeners up from them, and it switches nothing itself.
 */
#include "court/camera/CameraManager.h"

#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/core/CallTrace.h"
#include "engine/core/GameObject.h"

namespace {

engine::AudioListener* ListenerOf(const engine::Handle<engine::camera::Camera>& camera) {
    return camera ? camera->gameObject().GetComponent<engine::AudioListener>() : nullptr;
}

// An unset handle is skipped, so a scene lacking one camera or listener can still switch the rest.
template <typename T>
void Switch(const engine::Handle<T>& part, bool on) {
    if (T* p = part.Get()) p->SetEnabled(on);
}

} // namespace

void CameraManager::Init() {
    engine::CallTrace::Mark("CameraManager::Init");
    mainListener = ListenerOf(mainCamera);
    dunkListener = ListenerOf(dunkCamera);
    freeStyleListener = ListenerOf(freeStyleCamera);
    subscriptions_.Add(UIEventManager::OnStartDunk, this, &CameraManager::ActivateDunkCamera);
    subscriptions_.Add(EventManager::OnDunkAnimationFinished, this, &CameraManager::ActivateMainCamera);
    subscriptions_.Add(UIEventManager::OnStartFreeStyle, this, &CameraManager::ActivateFreeStyleCamera);
    subscriptions_.Add(EventManager::OnFreeStyleAnimationFinished, this, &CameraManager::ActivateMainCamera);
}

void CameraManager::OnDisable() {
    subscriptions_.Clear();
}

void CameraManager::Show(bool main, bool dunk, bool freeStyle) {
    struct Pair {
        const engine::Handle<engine::camera::Camera>& camera;
        const engine::Handle<engine::AudioListener>& listener;
        bool on;
    };
    const Pair pairs[] = {{mainCamera, mainListener, main}, {dunkCamera, dunkListener, dunk},
                          {freeStyleCamera, freeStyleListener, freeStyle}};
    // Off first, so that the listener left on is the one heard.
    for (const Pair& pair : pairs)
        if (!pair.on) {
            Switch(pair.camera, false);
            Switch(pair.listener, false);
        }
    // When the dunk shot starts from the main camera, the main pair is already off here, and only
    // now does the dunk pair go on.
    for (const Pair& pair : pairs)
        if (pair.on) {
            Switch(pair.camera, true);
            Switch(pair.listener, true);
        }
}

void CameraManager::ActivateMainCamera() { Show(true, false, false); }

void CameraManager::ActivateDunkCamera() {
    Show(false, true, false);
    // Raised after Show, so whoever answers finds the switch already made.
    EventManager::DunkMainCameraReady();
}

void CameraManager::ActivateFreeStyleCamera() {
    Show(false, false, true);
    EventManager::FreeStyleCameraReady();
}
