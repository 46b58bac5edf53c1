/*
 * Runs the booster shot in phases driven by an event, a routine and a tween sequence. A spawned
 * prop that passes the filters places and enables the camera, and a routine waits out the hold.
 * MoveToSlotPoint then tweens position, aim and framing to those of the court camera, and EndShot
 * switches the booster camera off. `_isActive` spans all of this, while `_holdRoutine` and
 * `_sequence` let a newer prop or a disable stop the phase in progress.
 */
#include "court/camera/BoosterCameraManager.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "court/camera/BoosterCameraController.h"
#include "court/camera/DollyManager.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenRunner.h"

using engine::Vector3;
using engine::tween::TweenRunner;

BoosterCameraManager::BoosterCameraManager(engine::camera::VirtualCamera& camera, engine::GameObject& marker)
    : boosterVirtualCamera(&camera), lookAtMarker(&marker) {}

void BoosterCameraManager::OnEnable() {
    if (auto* camera = boosterVirtualCamera.Get()) {
        camera->priority = kPriority;
        _initialBoosterVirtualCameraPosition = camera->gameObject().WorldPosition();
        camera->SetEnabled(false);
    }
    // Sent although no shot has run, so that listeners begin from the ended state.
    EventManager::BoosterCameraEnded();
    subscriptions_.Add(EventManager::OnBooster3DSpawned, this, &BoosterCameraManager::Booster3DSpawnedHandler);
    subscriptions_.Add(EventManager::OnActivateMapUnlockCamera, this, [this] {
        _isUnlockCameraActive = true;
        StartRoutine(ClearUnlockCameraLater());
    });
}

void BoosterCameraManager::OnDisable() {
    subscriptions_.Clear();
    // The hold and the glide stop before EndShot, so neither goes on driving the camera after the
    // shot is over.
    StopAllRoutines();
    _sequence.Kill();
    if (_isActive) {
        EndShot(); // a shot cut short still hands the screen back
        return;
    }
    if (auto* camera = boosterVirtualCamera.Get()) camera->SetEnabled(false);
}

void BoosterCameraManager::Booster3DSpawnedHandler(BoosterType type, engine::GameObject* prop, bool isSecondCall) {
    if (type == BoosterType::EnergyDrink || isSecondCall || !prop) return;
    if (engine::Time::time() < kQuietStartSeconds || _isUnlockCameraActive) return;
    if (GlobalVariablesHolder_SO::Instance().GameState_SO().mainState == MainState::Overview) return;
    const BoosterCameraController* controller = prop->GetComponentInChildren<BoosterCameraController>();
    engine::camera::VirtualCamera* camera = boosterVirtualCamera.Get();
    // Every check comes before the running shot is touched, so a prop without a usable shot leaves
    // the current one going.
    if (!controller || !controller->root || !controller->cameraPosition || !camera) return;

    // A newer prop cuts the running shot and starts its own.
    if (_holdRoutine) StopRoutine(_holdRoutine);
    _sequence.Kill();
    _isActive = true;
    // Set before SetInitialCameraSettings, which points the camera at this root.
    _booster3dRootTransform = controller->root;
    camera->gameObject().SetWorldPosition(_initialBoosterVirtualCameraPosition);
    camera->gameObject().SetWorldRotation({});
    SetInitialCameraSettings(*controller);
    // Must follow SetInitialCameraSettings, which fills `_waitDuration` from this prop; started
    // earlier, the hold would last as long as the previous prop asked.
    _holdRoutine = StartRoutine(ReturnAfterHold(_waitDuration));
}

void BoosterCameraManager::SetInitialCameraSettings(const BoosterCameraController& controller) {
    // The caller has already made sure of the camera and of the controller's `cameraPosition`;
    // both are dereferenced here without a test.
    engine::camera::VirtualCamera& camera = *boosterVirtualCamera.Get();
    camera.lookAt = _booster3dRootTransform;
    camera.gameObject().SetWorldPosition(controller.cameraPosition->WorldPosition());
    camera.composer.trackedObjectOffset = controller.trackedOffset;
    _duration = controller.duration;
    _waitDuration = controller.waitDuration;
    // Damping is taken as a pair. With 0.5 and 0 neither value is applied, and the composer keeps
    // what it had.
    if (controller.horizontalDamping != 0 && controller.verticalDamping != 0) {
        camera.composer.horizontalDamping = controller.horizontalDamping;
        camera.composer.verticalDamping = controller.verticalDamping;
    }
    camera.composer.screenX = controller.isOverwriteScreenXEnable ? controller.screenX : 0.5f;
    _overwrittenRootPositon = controller.overwrittenRootPosition;
    // The camera goes on only after its framing is complete, so it is never shown with the
    // previous prop's settings.
    camera.SetEnabled(true);
    EventManager::BoosterCameraStarted();
}

engine::Routine BoosterCameraManager::ReturnAfterHold(float seconds) {
    co_await engine::Seconds{seconds};
    // The hold is over, so its id is cleared; a prop arriving during the glide then has only the
    // sequence to cut.
    _holdRoutine = {};
    MoveToSlotPoint();
}

// Back to where the court camera stands (behind the active slot's player in the game view), so
// that handing the screen back to it shows no jump.
void BoosterCameraManager::MoveToSlotPoint() {
    engine::camera::VirtualCamera* camera = boosterVirtualCamera.Get();
    engine::GameObject* marker = lookAtMarker.Get();
    const DollyManager* dolly = scene().FindObjectOfType<DollyManager>();
    engine::GameObject* courtCameraObject = dolly ? dolly->mainVirtualCamera.Get() : nullptr;
    const auto* courtCamera = courtCameraObject ? courtCameraObject->GetComponent<engine::camera::VirtualCamera>() : nullptr;
    if (!camera || !marker || !courtCamera) {
        EndShot(); // the court went meanwhile: nothing to glide back to
        return;
    }
    if (engine::GameObject* root = _booster3dRootTransform.Get()) _rememberedRootPosition = root->WorldPosition();
    // Compares the squared length, so anything shorter than about 0.00001 counts as zero. (0, 0,
    // 0) gives 0 and selects the root's position; (0, 2, 0) gives 4 and is used itself.
    const bool overwritten = Vector3::Dot(_overwrittenRootPositon, _overwrittenRootPositon) >= 1e-10f;
    marker->SetWorldPosition(overwritten ? _overwrittenRootPositon : _rememberedRootPosition);
    camera->composer.horizontalDamping = 0;
    camera->composer.verticalDamping = 0;
    // The camera now looks at the marker, which can be tweened away from the prop without moving
    // the prop.
    camera->lookAt = marker;

    const engine::GameObject* courtLookAt = courtCamera->lookAt.Get();
    // The end values are read once, so the glide heads for where the court camera stands at this
    // moment.
    const Vector3 toPosition = courtCameraObject->WorldPosition();
    // If the court camera has no target, the aim ends where the marker already is and so stays
    // still.
    const Vector3 toLookAt = courtLookAt ? courtLookAt->WorldPosition() : marker->WorldPosition();
    const Vector3 toOffset = courtCamera->composer.trackedObjectOffset;
    const float toScreenX = courtCamera->composer.screenX;
    // The tween callbacks hold handles rather than raw pointers: if the camera or marker is
    // destroyed mid-glide, the getters return a default and the setters do nothing.
    const engine::Handle<engine::camera::VirtualCamera> booster(camera);
    const engine::Handle<engine::GameObject> look(marker);

    TweenRunner& tweens = TweenRunner::Default();
    auto& position = tweens.To<Vector3>([booster] { return booster ? booster->gameObject().WorldPosition() : Vector3{}; },
                                        [booster](Vector3 v) {
                                            if (auto* c = booster.Get()) c->gameObject().SetWorldPosition(v);
                                        },
                                        toPosition, _duration);
    auto& aim = tweens.To<Vector3>([look] { return look ? look->WorldPosition() : Vector3{}; },
                                   [look](Vector3 v) {
                                       if (auto* m = look.Get()) m->SetWorldPosition(v);
                                   },
                                   toLookAt, _duration);
    auto& offset = tweens.To<Vector3>([booster] { return booster ? booster->composer.trackedObjectOffset : Vector3{}; },
                                      [booster](Vector3 v) {
                                          if (auto* c = booster.Get()) c->composer.trackedObjectOffset = v;
                                      },
                                      toOffset, _duration);
    auto& screenX = tweens.To<float>([booster] { return booster ? booster->composer.screenX : 0.5f; },
                                     [booster](float v) {
                                         if (auto* c = booster.Get()) c->composer.screenX = v;
                                     },
                                     toScreenX, _duration);
    // One ease for all four parts keeps position, aim and framing in step along the way.
    for (engine::tween::Tween* part : {static_cast<engine::tween::Tween*>(&position), static_cast<engine::tween::Tween*>(&aim),
                                       static_cast<engine::tween::Tween*>(&offset), static_cast<engine::tween::Tween*>(&screenX)})
        part->SetEase(moveEase);
    auto& sequence = tweens.CreateSequence();
    // Joined parts run alongside the first, so with a duration of 1.5 the whole glide takes 1.5
    // seconds, not 6.
    sequence.Append(position).Join(aim).Join(offset).Join(screenX);
    // The completion callback captures this component, hence the link that ties the sequence to
    // it.
    sequence.SetLink(*this).OnComplete([this] { EndShot(); });
    _sequence = sequence;
}

// Shared exit for finished and interrupted shots. The camera is off and `_isActive` is false
// before the event goes out, so a listener that asks IsActive() gets the new state.
void BoosterCameraManager::EndShot() {
    if (auto* camera = boosterVirtualCamera.Get()) camera->SetEnabled(false);
    _isActive = false;
    EventManager::BoosterCameraEnded();
}

engine::Routine BoosterCameraManager::ClearUnlockCameraLater() {
    // During this wait new props are turned away, but a shot already running carries on.
    co_await engine::Seconds{kUnlockCameraSeconds};
    _isUnlockCameraActive = false;
}
