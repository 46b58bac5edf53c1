#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"

namespace engine {
class TrailPoints;
}
class TapManager;

// The finger's trail in the swipe mode: while a finger is down on the court, its path is drawn on
// a surface carried by the camera, fading behind it. Camera moves pause the drawing; it comes back
// a moment after the move ends.
class DrawLine : public engine::Component {
public:
    static constexpr float kResumeAfterCameraMove = 0.75f;
    // The writing surface lies this far in front of the camera, between the lens and the court.
    float planeDepth = 4;
    float fadeSeconds = 0.35f;
    float minPointDistance = 0.02f;

    explicit DrawLine(TapManager& tapManager) : engine::Component(true), tapManager_(tapManager) {}

    bool IsDrawing() const { return drawing_; }
    // The one trail, made when the first finger goes down while drawing; none before.
    const engine::TrailPoints* Trail() const { return trail_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ListenToCamera();
    void CameraSwitching();
    void CameraSwitched();
    void InputControlTypeChanged(InputControlType type);
    engine::Routine ResumeDrawingLater();
    void StopResume();

    TapManager& tapManager_;
    engine::TrailPoints* trail_ = nullptr;
    engine::Vector3 targetPosition_;
    engine::RoutineId resume_{};
    bool drawing_ = false;
    engine::Subscriptions control_;
    engine::Subscriptions camera_;
};
