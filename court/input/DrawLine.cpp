/*
 * Draws a fading trail behind the first listed finger that went down off the controls, as world
 * points on a plane in front of the camera. The drawing_ flag gates new points: it follows the
 * swipe mode, drops when a camera move starts and returns through a delayed routine once the move
 * has ended.
 */
#include "court/input/DrawLine.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "court/input/TapManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TrailPoints.h"
#include "engine/input/InputSystem.h"

namespace {
bool IsSwipeMode() { return GlobalVariablesHolder_SO::Instance().IsSwipeActive().Value(); }

// The finger that draws: the first one down that did not go down on a control.
const engine::input::Finger* PrimaryFinger(const engine::input::InputSystem& input) {
    for (const engine::input::Finger& finger : input.fingers())
        if (finger.down && !finger.startedOverUi) return &finger;
    return nullptr;
}
} // namespace

void DrawLine::OnEnable() {
    drawing_ = IsSwipeMode();
    control_.Add(EventManager::OnInputControlTypeChanged, this, &DrawLine::InputControlTypeChanged);
    ListenToCamera();
}

void DrawLine::OnDisable() {
    control_.Clear();
    camera_.Clear();
    StopResume();
}

void DrawLine::ListenToCamera() {
    camera_.Clear();
    camera_.Add(EventManager::OnCameraSwitching, this, &DrawLine::CameraSwitching);
    camera_.Add(EventManager::OnCameraSwitched, this, &DrawLine::CameraSwitched);
}

void DrawLine::CameraSwitching() {
    StopResume();
    drawing_ = false;
}

void DrawLine::CameraSwitched() {
    // Restarts the wait, so of several moves in a row only the last one's 0.75 s counts.
    StopResume();
    resume_ = StartRoutine(ResumeDrawingLater());
}

engine::Routine DrawLine::ResumeDrawingLater() {
    co_await engine::Seconds{kResumeAfterCameraMove};
    // Cleared as soon as the wait is over, so that StopResume does not later try to stop a
    // finished routine.
    resume_ = 0;
    // OnEnable listens to the camera in the tap mode as well, so the mode is asked here; a plain
    // true would start drawing in the tap mode after a camera move.
    drawing_ = IsSwipeMode();
}

void DrawLine::StopResume() {
    if (resume_) StopRoutine(resume_);
    resume_ = 0;
}

void DrawLine::InputControlTypeChanged(InputControlType type) {
    StopResume();
    drawing_ = type == InputControlType::Swipe;
    if (drawing_)
        ListenToCamera();
    else
        camera_.Clear();
}

void DrawLine::Update() {
    const double now = engine::Time::time();
    // The trail fades whether or not drawing goes on.
    if (trail_) trail_->DropBefore(now - fadeSeconds);
    const engine::input::InputSystem* input = tapManager_.InputSystem();
    if (!drawing_ || !input) return;
    const engine::input::Finger* finger = PrimaryFinger(*input);
    if (!finger) return;
    // A finger already down when drawing resumes does not create the trail, but it does extend one
    // that exists.
    if (!trail_ && finger->begunThisFrame) {
        engine::GameObject& object = scene().CreateGameObject("SwipeTrail", &gameObject());
        trail_ = &object.AddComponent<engine::TrailPoints>();
        trail_->color = {0.6f, 0.95f, 1, 1};
        trail_->width = 0.07f;
    }
    const engine::camera::Camera* camera = engine::camera::Camera::Main(scene());
    if (!camera) return;
    targetPosition_ = camera->ScreenToWorldPoint(finger->screenPosition, planeDepth);
    if (!trail_) return;
    trail_->gameObject().localPosition = targetPosition_ - gameObject().WorldPosition();
    const auto points = trail_->Points();
    // A still finger adds nothing until its last point outlives fadeSeconds and is dropped; then
    // the list is empty and the same spot is added again. The empty check must stay first, as
    // back() needs a point.
    if (!points.empty() && engine::Vector3::Distance(points.back().position, targetPosition_) < minPointDistance) return;
    trail_->Add({targetPosition_, now});
}
