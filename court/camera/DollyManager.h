#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"
#include "engine/tween/Tween.h"

#include <array>

namespace engine {
class GameObject;
}
namespace engine::camera {
class DollyFollower;
class SmoothPath;
class VirtualCamera;
} // namespace engine::camera

class Card_Player_SO;
class SlotVirtualCameraController;

// The court's camera rig. The court camera rides a three-point path: behind the active slot's
// player in the game view, gliding along a curve bowed away from the hoop to the next slot, and
// out to the overview and back. Each move builds its path afresh and tweens the camera along it.
// The links are set in the court scene; Init (from the court-scene start) caches their parts.
class DollyManager : public engine::Component {
public:
    static constexpr int kSlotCount = 5;
    static constexpr const char* kMiddlePointHelperName = "DollyMiddlePointHelper";

    engine::Handle<engine::GameObject> smoothPath;        // carries the SmoothPath
    engine::Handle<engine::GameObject> mainVirtualCamera; // carries the court camera and its follower
    std::array<engine::Handle<engine::GameObject>, kSlotCount> slotVirtualCameraControllers;
    std::array<engine::Handle<engine::GameObject>, kSlotCount> dollyPositions;
    engine::Handle<engine::GameObject> overviewPosition; // carries the overview's own virtual camera
    engine::Handle<engine::GameObject> virtualCameraLookAtPosition;
    engine::Handle<engine::GameObject> overviewLookAtPosition;
    engine::Handle<engine::GameObject> hoopLookAtPosition;
    float travelTime = 1;

    // Places the camera at the given slot at once.
    void Init(int index);

    bool IsSwitching() const { return isSwitching; }
    bool IsViewSwitching() const { return isViewSwitching; }
    bool IsOverview() const { return isOverview; }
    bool IsReversePath() const { return isReversePath; }
    int CurrentWaypointIndex() const { return currentWaypointIndex; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void CacheParts();
    void FindMiddlePointHelper();
    engine::Vector3 CreateMiddleWaypoint(engine::Vector3 a, engine::Vector3 b);
    void SetNewWaypoints(engine::Vector3 a, engine::Vector3 b, bool reverse);
    bool SwitchSlot(int index);
    void MoveCamera();
    void SetVirtualCameraProperties();
    bool SwitchView(engine::Vector3 lookAt, bool toOverview);

    void SwitchActiveSlot(int index);
    void SwitchToOverview();
    void SwitchToOverviewForPlacing(Card_Player_SO* player);
    void SwitchCameraToOverviewImmediately();
    bool MoveToOverview();
    void SwitchToGameView();
    void SwitchToGameViewWithSlot(int index);

    engine::Vector3 SlotComposerOffset() const;
    engine::Vector3 PresentCameraPosition() const;
    engine::Vector3 ToPathSpace(engine::Vector3 world) const;
    engine::Vector3 PositionOf(const engine::Handle<engine::GameObject>& point) const;

    bool isSwitching = false;
    bool isReversePath = false;
    bool isOverview = false;
    bool isViewSwitching = false;
    int currentWaypointIndex = 0;
    float previousPathPosition = -1;
    engine::Handle<engine::GameObject> middlePointHelper;
    engine::tween::TweenHandle slotSequence;

    engine::Handle<engine::camera::SmoothPath> path_;
    engine::Handle<engine::camera::DollyFollower> mainDolly_;
    engine::Handle<engine::camera::VirtualCamera> mainCamera_;
    std::array<engine::Handle<SlotVirtualCameraController>, kSlotCount> slotControllers_;
    engine::Handle<engine::camera::VirtualCamera> overviewCamera_;
    engine::Subscriptions subscriptions_;
};
