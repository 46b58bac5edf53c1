/*
 * Lets the player step between unlocked courts while the overview is open, by arrow or by
 * horizontal swipe. Init subscribes for the controller's whole enabled life, while Activate and
 * Deactivate add and remove what applies only during the overview. A court change goes through
 * ChangeMap, which blocks further requests until the map has loaded and brings the camera back to
 * the overview once the new scene is in.
 */
#include "ui/shell/hud/OverviewCourtSwitchController.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "court/input/TapManager.h"
#include "court/scene/AllMapsManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"

#include <cmath>

void OverviewCourtSwitchController::Init(ReferenceManager& referenceManager) {
    referenceManager_ = &referenceManager;
    subscriptions_.Add(EventManager::OnMapLoadCompleted, this, [this](bool) { isMapChangedFromHere = false; });
    subscriptions_.Add(EventManager::OnSwitchToOverview, this, &OverviewCourtSwitchController::Activate);
    subscriptions_.Add(EventManager::OnMapUnlocked, this, &OverviewCourtSwitchController::MapUnlocked);
    // With no court unlocked there is nothing to switch to, so the arrows stay hidden until
    // MapUnlocked shows them.
    if (referenceManager.AllMapsManager().IsAllMapsLocked()) SetArrows(false);
}

void OverviewCourtSwitchController::OnDisable() {
    subscriptions_.Clear();
    Deactivate();
    sceneWait_.Clear();
}

void OverviewCourtSwitchController::SetArrows(bool shown) {
    for (engine::Button* arrow : {rightBtn.Get(), leftBtn.Get()})
        if (arrow) {
            arrow->gameObject().SetActive(shown);
            arrow->interactable = shown;
        }
}

void OverviewCourtSwitchController::MapUnlocked(int) { SetArrows(true); }

void OverviewCourtSwitchController::Activate() {
    // Entering the overview twice in a row must not add the arrow listeners twice, or one press
    // would step two courts.
    Deactivate();
    active_.Add(EventManager::OnSwitchToGameView, this, &OverviewCourtSwitchController::Deactivate);
    active_.Add(EventManager::OnSwitchToGameViewWithSlot, this, [this](int) { Deactivate(); });
    isActive_ = true;
    // The host's input outlives no scene object, so its notice stays subscribed and is ignored
    // outside the overview.
    engine::input::InputSystem* input = referenceManager_->TapManager().InputSystem();
    if (input && !listensToFingers_) {
        input->onFingerUp.Subscribe(this, [this](const engine::input::Finger& finger) {
            if (isActive_) Touch_OnFingerUp(finger);
        });
        listensToFingers_ = true;
    }
    if (engine::Button* right = rightBtn.Get()) right->onClick.AddListener([this] { OnClickRight(); });
    if (engine::Button* left = leftBtn.Get()) left->onClick.AddListener([this] { OnClickLeft(); });
}

void OverviewCourtSwitchController::Deactivate() {
    isActive_ = false;
    active_.Clear();
    // Removes all click listeners of the arrows, including those added elsewhere.
    for (engine::Button* arrow : {rightBtn.Get(), leftBtn.Get()})
        if (arrow) arrow->onClick.RemoveAllListeners();
}

void OverviewCourtSwitchController::Touch_OnFingerUp(const engine::input::Finger& finger) {
    // Swipes count only while the original popup queue is empty, so a drag over an open popup
    // doesn't change the court.
    if (!UIEventManager::GetIsQueueEmpty(QueueType::Original) || finger.release != engine::input::Release::Swipe) return;
    const engine::Vector2 delta = finger.ScaledSwipeDelta();
    if (std::fabs(delta.x) < std::fabs(delta.y)) return;
    // Dragging to the right brings in the previous court and dragging to the left the next one, as
    // when pulling pages.
    if (delta.x >= SwipeThreshold)
        OnClickLeft();
    else if (delta.x <= -SwipeThreshold)
        OnClickRight();
}

void OverviewCourtSwitchController::Step(int direction) {
    const auto& courts = AllMaps_SO::Instance().Map_SOs();
    const int n = static_cast<int>(courts.size());
    const Map_SO* active = CalculatorHelper_SO::Instance().GetActiveMap();
    if (n == 0 || !active) return;
    int index = active->Index();
    for (int i = 0; i < n; ++i) {
        // Adding n before the second remainder keeps the index in range when going back: with 4
        // courts, from 0 by -1, it is (-1 + 4) % 4 = 3.
        index = ((index + direction) % n + n) % n;
        const Map_SO* court = courts[index];
        // Empty entries, locked courts and the active court are passed over. After n tries without
        // a match nothing happens, so a single unlocked court is never reloaded.
        if (court && court->Index() != active->Index() && court->isUnlocked) {
            ChangeMap(court->Index());
            return;
        }
    }
}

void OverviewCourtSwitchController::ChangeMap(int index) {
    if (index == -1 || isMapChangedFromHere) return;
    isMapChangedFromHere = true;
    // The wait is set up before the change is requested, so a scene that loads during the call
    // isn't missed. It clears itself after one use, otherwise later court loads would also pull
    // the camera into the overview.
    sceneWait_.Add(EventManager::OnCourtSceneFullyLoaded, this, [this](int) {
        sceneWait_.Clear();
        EventManager::SwitchCameraToOverviewImmediately();
    });
    EventManager::ChangeMap(index);
}
