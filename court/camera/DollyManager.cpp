/*
 * Moves the court camera by laying a fresh three-point path and tweening the follower between path
 * positions 0 and 2. Slot events go through SwitchSlot and MoveCamera, overview and game-view
 * events through SwitchView. The follower rests at the end it reached, so the next path must start
 * at that end; isReversePath keeps track of this and flips with each slot move. Init has to run
 * before any move, since it caches the parts that the moves use. Moves announce their start and
 * end through EventManager.
 */
#include "court/camera/DollyManager.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "court/camera/SlotVirtualCameraController.h"
#include "engine/camera/Camera.h"
#include "engine/camera/DollyFollower.h"
#include "engine/camera/SmoothPath.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using engine::Vector3;
using engine::tween::Ease;
using engine::tween::TweenRunner;

// The other end of the three-point path.
float OtherEnd(float position) { return position == 0 ? 2.0f : 0.0f; }

} // namespace

void DollyManager::OnEnable() {
    subscriptions_.Add(EventManager::OnSwitchActiveSlot, this, &DollyManager::SwitchActiveSlot);
    subscriptions_.Add(EventManager::OnSwitchToOverview, this, &DollyManager::SwitchToOverview);
    subscriptions_.Add(EventManager::OnSwitchFastToOverview, this, &DollyManager::SwitchToOverview);
    subscriptions_.Add(EventManager::OnSwitchToOverviewForPlacigPlayerInSlot, this, &DollyManager::SwitchToOverviewForPlacing);
    subscriptions_.Add(EventManager::OnSwitchToGameView, this, &DollyManager::SwitchToGameView);
    subscriptions_.Add(EventManager::OnSwitchToGameViewWithSlot, this, &DollyManager::SwitchToGameViewWithSlot);
    subscriptions_.Add(EventManager::OnSwitchCameraToOverviewImmediately, this, &DollyManager::SwitchCameraToOverviewImmediately);
    subscriptions_.Add(EventManager::OnSetSlotVirtualCameraProperties, this, &DollyManager::SetVirtualCameraProperties);
    subscriptions_.Add(EventManager::OnGetIsViewSwitching, this, [this] { return isViewSwitching; });
}

void DollyManager::OnDisable() {
    subscriptions_.Clear();
}

// The order matters: CacheParts fills the handles that the later steps read, and the helper must
// exist before SwitchSlot bends the first path with it. Init uses only the path-laying half of a
// slot switch and then puts the camera at the far end, without MoveCamera's tween.
void DollyManager::Init(int index) {
    if (auto* lookAt = virtualCameraLookAtPosition.Get()) lookAt->SetWorldPosition(PositionOf(hoopLookAtPosition));
    CacheParts();
    SetVirtualCameraProperties();
    FindMiddlePointHelper();

    // Never the slot asked for, so that the first switch below is a real move.
    currentWaypointIndex = std::min(std::abs(3 - index), 4);
    // With index 0 the line above gives 3, with 2 or 4 it gives 1, so SwitchSlot doesn't return
    // early as it would for an equal index.
    SwitchSlot(index);
    // Called again because currentWaypointIndex now names the requested slot; the first call read
    // the slot held before.
    SetVirtualCameraProperties();
    // The camera arrives at once.
    if (auto* dolly = mainDolly_.Get()) dolly->pathPosition = OtherEnd(dolly->pathPosition);
    if (auto* camera = mainCamera_.Get()) camera->composer.trackedObjectOffset = SlotComposerOffset();
    // SwitchSlot set this flag and raised CameraSwitching; with no tween to finish the move, its
    // end is reported here by hand.
    isSwitching = false;
    EventManager::CameraSwitched();
}

// The path is looked up before the follower, because the follower is handed it at once. An unset
// link leaves its cached handle untouched, so the code that uses these handles tests them first.
void DollyManager::CacheParts() {
    if (auto* pathObject = smoothPath.Get()) path_ = pathObject->GetComponent<engine::camera::SmoothPath>();
    if (auto* main = mainVirtualCamera.Get()) {
        mainCamera_ = main->GetComponent<engine::camera::VirtualCamera>();
        mainDolly_ = main->GetComponent<engine::camera::DollyFollower>();
        if (auto* dolly = mainDolly_.Get()) dolly->path = path_.Get();
    }
    for (int i = 0; i < kSlotCount; ++i)
        if (auto* slot = slotVirtualCameraControllers[static_cast<std::size_t>(i)].Get())
            slotControllers_[static_cast<std::size_t>(i)] = slot->GetComponent<SlotVirtualCameraController>();
    if (auto* overview = overviewPosition.Get()) overviewCamera_ = overview->GetComponent<engine::camera::VirtualCamera>();
}

void DollyManager::FindMiddlePointHelper() {
    // Looking by name first lets a repeated Init reuse the helper instead of adding another.
    engine::GameObject* helper = scene().Find(kMiddlePointHelperName);
    if (!helper) helper = &scene().CreateGameObject(kMiddlePointHelperName);
    middlePointHelper = helper;
}

Vector3 DollyManager::PositionOf(const engine::Handle<engine::GameObject>& point) const {
    const engine::GameObject* object = point.Get();
    return object ? object->WorldPosition() : Vector3{};
}

// Waypoints are stored relative to the path object, so its position, rotation and scale are undone
// in that order. With the path at x = 10, unrotated and scaled by 2, world x = 14 becomes 2.
Vector3 DollyManager::ToPathSpace(Vector3 world) const {
    const engine::camera::SmoothPath* path = path_.Get();
    if (!path) return world;
    const engine::GameObject& object = path->gameObject();
    const Vector3 local = object.WorldRotation().Inverse() * (world - object.WorldPosition());
    const Vector3 scale = object.WorldScale();
    return {local.x / scale.x, local.y / scale.y, local.z / scale.z};
}

// The helper is a tool for finding a direction: it is stood at the midpoint and turned to the
// hoop, and the curve's middle goes straight behind it. Without the helper the plain midpoint is
// returned.
Vector3 DollyManager::CreateMiddleWaypoint(Vector3 a, Vector3 b) {
    const Vector3 m = (a + b) * 0.5f;
    const Vector3 hoop = PositionOf(hoopLookAtPosition);
    const Vector3 facing{hoop.x, a.y, hoop.z};
    engine::GameObject* helper = middlePointHelper.Get();
    if (!helper) return m;
    helper->SetWorldPosition(m);
    const Vector3 towards = facing - m;
    if (towards.Length() > 1e-6f) helper->SetWorldRotation(engine::Quaternion::LookRotation(towards.Normalized()));
    const float d = Vector3::Distance(m, facing);
    // The closer the move passes the hoop, the further the path bows away from it.
    float offset = 60 / (d * d);
    // At distance 4 the offset is 60 / 16 = 3.75; at distance 2 it would be 15 and is held to 10.
    // The negated test also catches NaN, for which a plain offset > 10 would be false.
    if (!(offset <= 10) || m.z == 0) offset = 10;
    helper->SetWorldPosition(m - helper->TransformDirection({0, 0, 1}) * offset);
    return helper->WorldPosition();
}

void DollyManager::SetNewWaypoints(Vector3 a, Vector3 b, bool reverse) {
    engine::camera::SmoothPath* path = path_.Get();
    if (!path) return;
    // The middle is worked out before the ends are swapped, so reverse changes only which end is
    // numbered 0, not the curve.
    const Vector3 middle = CreateMiddleWaypoint(a, b);
    const Vector3 first = reverse ? b : a, last = reverse ? a : b;
    path->waypoints.resize(3);
    path->waypoints[0] = {ToPathSpace(first), 0};
    path->waypoints[1] = {ToPathSpace(middle), 0};
    path->waypoints[2] = {ToPathSpace(last), 0};
}

Vector3 DollyManager::SlotComposerOffset() const {
    const SlotVirtualCameraController* slot = slotControllers_[static_cast<std::size_t>(currentWaypointIndex)].Get();
    const engine::camera::VirtualCamera* camera = slot ? slot->VirtualCamera() : nullptr;
    return camera ? camera->composer.trackedObjectOffset : Vector3{};
}

// Gives SwitchSlot a starting point when a move is cut short between two slots. The scene's main
// camera is asked first, and the virtual camera is the fallback when there is none.
Vector3 DollyManager::PresentCameraPosition() const {
    if (const engine::camera::Camera* camera = engine::camera::Camera::Main(scene())) return camera->gameObject().WorldPosition();
    const engine::camera::VirtualCamera* main = mainCamera_.Get();
    return main ? main->gameObject().WorldPosition() : Vector3{};
}

bool DollyManager::SwitchSlot(int index) {
    if (index == currentWaypointIndex || isOverview || index < 0 || index >= kSlotCount) return false;
    Vector3 from;
    const bool interrupted = slotSequence.IsActive();
    if (interrupted) {
        // The move being replaced already set isSwitching and raised CameraSwitching, so neither
        // is repeated in this branch.
        slotSequence.Kill();
        from = PresentCameraPosition();
    } else {
        isSwitching = true;
        EventManager::CameraSwitching();
        from = PositionOf(dollyPositions[static_cast<std::size_t>(currentWaypointIndex)]);
    }
    SetNewWaypoints(from, PositionOf(dollyPositions[static_cast<std::size_t>(index)]), isReversePath);
    // The new path starts where the camera stands: at the start end in path terms, which is the
    // far end from where the tween below is headed.
    if (auto* dolly = mainDolly_.Get(); dolly && interrupted)
        dolly->pathPosition = isReversePath ? 2.0f : 0.0f;
    currentWaypointIndex = index;
    // The camera will rest at the opposite end after this move. If the follower starts at 0, Init
    // leaves it at 2 with the flag true; the next slot's point is then laid at 0, where the ride
    // ends, and the flag turns false.
    isReversePath = !isReversePath;
    return true;
}

void DollyManager::MoveCamera() {
    engine::camera::DollyFollower* dolly = mainDolly_.Get();
    engine::camera::VirtualCamera* camera = mainCamera_.Get();
    if (!dolly || !camera) return;
    // -1 means no slot move has run yet, so the follower's own position gives the start. Later
    // moves alternate from the remembered target, 2 to 0 to 2, whatever position an interrupted
    // ride had reached.
    if (previousPathPosition == -1) previousPathPosition = dolly->pathPosition;
    const float target = OtherEnd(previousPathPosition);
    previousPathPosition = target;

    TweenRunner& tweens = TweenRunner::Default();
    const engine::Handle<engine::camera::DollyFollower> follower(dolly);
    const engine::Handle<engine::camera::VirtualCamera> main(camera);
    auto& ride = tweens
                     .To<float>([follower] { return follower ? follower->pathPosition : 0.0f; },
                                [follower](float value) {
                                    if (auto* f = follower.Get()) f->pathPosition = value;
                                },
                                target, travelTime)
                     .SetEase(Ease::OutQuad);
    auto& aim = tweens
                    .To<Vector3>([main] { return main ? main->composer.trackedObjectOffset : Vector3{}; },
                                 [main](Vector3 value) {
                                     if (auto* m = main.Get()) m->composer.trackedObjectOffset = value;
                                 },
                                 SlotComposerOffset(), travelTime)
                    .SetEase(Ease::OutQuad);
    auto& sequence = tweens.CreateSequence();
    sequence.Append(ride).Join(aim);
    sequence.SetLink(*this).OnComplete([this] {
        isSwitching = false;
        EventManager::CameraSwitched();
    });
    // Kept so that SwitchSlot can tell whether a move is running and kill it.
    slotSequence = sequence;
}

void DollyManager::SetVirtualCameraProperties() {
    const SlotVirtualCameraController* slot = slotControllers_[static_cast<std::size_t>(currentWaypointIndex)].Get();
    const engine::camera::VirtualCamera* slotCamera = slot ? slot->VirtualCamera() : nullptr;
    if (!slotCamera) return;
    // A slot camera switched on (while placing it) drags the path's end at its old place along.
    if (engine::camera::SmoothPath* path = path_.Get(); path && slotCamera->enabled()) {
        const Vector3 at = slot->DefaultPosition();
        const Vector3 now = ToPathSpace(slot->gameObject().WorldPosition());
        for (engine::camera::PathWaypoint& waypoint : path->waypoints) {
            // The limit is on the squared gap, so 1e-10 means points within 1e-5 units of the
            // slot's default position. Other waypoints stay put.
            const Vector3 gap = path->gameObject().TransformPoint(waypoint.position) - at;
            if (Vector3::Dot(gap, gap) < 1e-10f) waypoint.position = now;
        }
    }
    if (engine::camera::VirtualCamera* main = mainCamera_.Get()) {
        // The tracked offset isn't copied here: Init sets it directly and MoveCamera tweens it,
        // and copying it now would make the aim jump.
        main->lens.fieldOfView = slotCamera->lens.fieldOfView;
        main->composer.deadZoneWidth = slotCamera->composer.deadZoneWidth;
        main->composer.deadZoneHeight = slotCamera->composer.deadZoneHeight;
    }
}

bool DollyManager::SwitchView(Vector3 lookAt, bool toOverview) {
    engine::camera::DollyFollower* dolly = mainDolly_.Get();
    engine::camera::VirtualCamera* camera = mainCamera_.Get();
    // The refusal comes before any flag, event or waypoint changes, so callers can take false to
    // mean that nothing has happened.
    if (isSwitching || !dolly || !camera) return false;
    isSwitching = true;
    isViewSwitching = true;
    EventManager::CameraSwitching();
    EventManager::CameraViewSwitching();
    // The slot is passed first and the overview second in both directions, and isReversePath is
    // not flipped. The camera goes from the slot's end to the overview's and later back, so the
    // next slot move finds it at the expected end.
    SetNewWaypoints(PositionOf(dollyPositions[static_cast<std::size_t>(currentWaypointIndex)]),
                    PositionOf(overviewPosition), isReversePath);

    TweenRunner& tweens = TweenRunner::Default();
    const engine::Handle<engine::camera::VirtualCamera> main(camera);
    const engine::camera::VirtualCamera* overview = overviewCamera_.Get();
    const Vector3 offset = toOverview ? (overview ? overview->composer.trackedObjectOffset : Vector3{}) : SlotComposerOffset();
    tweens
        .To<Vector3>([main] { return main ? main->composer.trackedObjectOffset : Vector3{}; },
                     [main](Vector3 value) {
                         if (auto* m = main.Get()) m->composer.trackedObjectOffset = value;
                     },
                     offset, travelTime)
        .SetEase(Ease::OutQuad)
        .SetLink(*this);
    const engine::Handle<engine::GameObject> point = virtualCameraLookAtPosition;
    tweens
        .To<Vector3>([point] { return point ? point->WorldPosition() : Vector3{}; },
                     [point](Vector3 value) {
                         if (auto* p = point.Get()) p->SetWorldPosition(value);
                     },
                     lookAt, travelTime)
        .SetEase(Ease::OutQuart)
        .SetLink(*this);
    const engine::Handle<engine::camera::DollyFollower> follower(dolly);
    // All three tweens last travelTime; this one alone clears the flags and reports the end.
    tweens
        .To<float>([follower] { return follower ? follower->pathPosition : 0.0f; },
                   [follower](float value) {
                       if (auto* f = follower.Get()) f->pathPosition = value;
                   },
                   OtherEnd(dolly->pathPosition), travelTime)
        .SetEase(Ease::OutQuart)
        .SetLink(*this)
        .OnComplete([this] {
            isSwitching = false;
            isViewSwitching = false;
            EventManager::CameraSwitched();
            EventManager::CameraViewSwitched();
        });
    return true;
}

void DollyManager::SwitchActiveSlot(int index) {
    // In the overview, picking a slot also means going back to the game view.
    if (isOverview) {
        SwitchToGameViewWithSlot(index);
        return;
    }
    if (!SwitchSlot(index)) return;
    SetVirtualCameraProperties();
    MoveCamera();
}

// The view flag and the main state change only with a move that really starts, so that a request
// refused while the camera moves leaves the rig and the game where the camera stays, and a later
// request still works.
void DollyManager::SwitchToOverview() {
    GameState_SO& state = GlobalVariablesHolder_SO::Instance().GameState_SO();
    if (state.mainState != MainState::Game) return;
    if (MoveToOverview()) state.mainState = MainState::Overview;
}

void DollyManager::SwitchToOverviewForPlacing(Card_Player_SO*) { SwitchToOverview(); }

// Skips the check and change of mainState that SwitchToOverview makes; the camera still takes
// travelTime to get there.
void DollyManager::SwitchCameraToOverviewImmediately() { MoveToOverview(); }

bool DollyManager::MoveToOverview() {
    if (!SwitchView(PositionOf(overviewLookAtPosition), true)) return false;
    isOverview = true;
    return true;
}

void DollyManager::SwitchToGameView() {
    if (!SwitchView(PositionOf(hoopLookAtPosition), false)) return;
    isOverview = false;
    GlobalVariablesHolder_SO::Instance().GameState_SO().mainState = MainState::Game;
}

void DollyManager::SwitchToGameViewWithSlot(int index) {
    // Set before the view switches, because the path's slot end and the aim are taken from this
    // index. An index out of range, such as 5, keeps the current slot.
    if (index >= 0 && index < kSlotCount) currentWaypointIndex = index;
    SwitchToGameView();
}
