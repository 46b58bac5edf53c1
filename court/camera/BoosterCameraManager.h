#pragma once

#include "core/data/GameEnums.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscriptions.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}
class BoosterCameraController;

// The booster camera shot: when a court or global booster's prop arrives on the shown court, the
// booster camera flies to it, holds, and glides back to where the court camera stands, then hands
// the screen back. A newer prop cuts a running shot. No shot in the overview, in the first second
// of the run, while the court unlock sequence plays, or for a prop that only comes back for a
// booster still running.
class BoosterCameraManager : public engine::Component {
public:
    // Above every court camera, so that the brain shows it while it is on.
    static constexpr int kPriority = 100;
    static constexpr float kQuietStartSeconds = 1;
    static constexpr float kUnlockCameraSeconds = 7;

    // The shot's own virtual camera (off between shots) and the marker it looks at on the way back.
    BoosterCameraManager(engine::camera::VirtualCamera& camera, engine::GameObject& marker);

    engine::tween::Ease moveEase = engine::tween::Ease::InOutSine;

    bool IsActive() const { return _isActive; }
    engine::camera::VirtualCamera* BoosterVirtualCamera() const { return boosterVirtualCamera.Get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Booster3DSpawnedHandler(BoosterType type, engine::GameObject* prop, bool isSecondCall);
    void SetInitialCameraSettings(const BoosterCameraController& controller);
    engine::Routine ReturnAfterHold(float seconds);
    void MoveToSlotPoint();
    void EndShot();
    engine::Routine ClearUnlockCameraLater();

    engine::Handle<engine::camera::VirtualCamera> boosterVirtualCamera;
    engine::Handle<engine::GameObject> lookAtMarker;
    engine::Vector3 _initialBoosterVirtualCameraPosition;
    engine::Handle<engine::GameObject> _booster3dRootTransform;
    engine::Vector3 _rememberedRootPosition;
    engine::Vector3 _overwrittenRootPositon;
    float _duration = 1.5f;
    float _waitDuration = 3.0f;
    bool _isActive = false;
    bool _isUnlockCameraActive = false;
    engine::RoutineId _holdRoutine{};
    engine::tween::TweenHandle _sequence;
    engine::Subscriptions subscriptions_;
};
