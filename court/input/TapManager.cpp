/*
 * Turns taps and swipes on the court into one notice, TappedOnScreen, and taps in the overview
 * into a selection. InitAwake sets how a swipe's end becomes a world point, enters the game view
 * and subscribes to the view changes, which from then on swap the tap listener. The shared
 * IsSwipeActive flag decides which gesture counts on the court, and MayRaiseTap has the last word;
 * it refuses until InitStart has run.
 */
#include "court/input/TapManager.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "court/ball/HoopManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/CallTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"

void TapManager::InitAwake() {
    engine::CallTrace::Mark("TapManager::InitAwake");
    isSwipeActive = &GlobalVariablesHolder_SO::Instance().IsSwipeActive();
    if (input_) {
        // The swipe end is a world point seen through whichever camera shows the court now, taken
        // as deep as the hoop's aim point, so that a swipe ending on the hoop on screen ends on it
        // in the world, from whichever slot the court is seen.
        engine::Scene* scene = &this->scene();
        input_->swipes().SetScreenToWorld(
            [scene](engine::Vector2 screenPosition, float depth) {
                // Looked up at each conversion, since another camera may be the main one by then.
                const engine::camera::Camera* camera = engine::camera::Camera::Main(*scene);
                if (!camera) return engine::Vector3{};
                if (const HoopManager* hoop = scene->FindObjectOfType<HoopManager>()) {
                    const float hoopDepth = camera->WorldToScreenPoint(hoop->GetThrowTargetPosition()).z;
                    // A depth of 0 or less means the hoop is not in front of the camera; then the
                    // depth passed in stays. With the hoop 12 units ahead, the finger's point is
                    // taken 12 units ahead too.
                    if (hoopDepth > 0) depth = hoopDepth;
                }
                return camera->ScreenToWorldPoint(screenPosition, depth);
            },
            swipeEndDepth);
    } else {
        engine::Log::Warning("TapManager: no input system was handed over; court taps are not recognised");
    }
    EnterGameViewMode();
    subscriptions_.Add(EventManager::OnSwitchToOverview, this, &TapManager::EnterOverviewMode);
    subscriptions_.Add(EventManager::OnSwitchToOverviewForPlacigPlayerInSlot, this, &TapManager::OverviewModeForPlacing);
    subscriptions_.Add(EventManager::OnSwitchToGameView, this, &TapManager::EnterGameViewMode);
    subscriptions_.Add(EventManager::OnSwitchToGameViewWithSlot, this, &TapManager::GameViewModeWithSlot);
    subscriptions_.Add(UIEventManager::OnQueuesFullnessChanged, this, &TapManager::QueuesFullnessChanged);
}

void TapManager::InitStart() {
    engine::CallTrace::Mark("TapManager::InitStart");
    isInited = true;
}

void TapManager::OnDisable() {
    subscriptions_.Clear();
}

void TapManager::EnterGameViewMode() {
    isOverviewMode_ = false;
    if (!input_) return;
    // The recognisers hold their listeners beyond this component's life; a handle makes a listener
    // of a destroyed manager do nothing.
    const engine::Handle<TapManager> self(this);
    input_->taps().SetListener([self](const engine::input::Finger& finger) {
        if (TapManager* manager = self.Get()) manager->OnTapped(finger);
    });
    input_->swipes().SetWorldEndListener([self](engine::Vector3 point) {
        if (TapManager* manager = self.Get()) manager->OnWorldTo(point);
    });
    // This method runs at each return to the game view, so the old subscription goes first;
    // otherwise they could pile up and FingerUpdated would run several times per update.
    input_->onFingerUpdate.Unsubscribe(this, &TapManager::FingerUpdated);
    input_->onFingerUpdate.Subscribe(this, &TapManager::FingerUpdated);
}

void TapManager::EnterOverviewMode() {
    isOverviewMode_ = true;
    if (!input_) return;
    const engine::Handle<TapManager> self(this);
    input_->taps().SetListener([self](const engine::input::Finger& finger) {
        if (TapManager* manager = self.Get()) manager->SelectUnderFinger(finger);
    });
}

void TapManager::OverviewModeForPlacing(Card_Player_SO*) { EnterOverviewMode(); }

void TapManager::GameViewModeWithSlot(int) { EnterGameViewMode(); }

void TapManager::QueuesFullnessChanged(bool isAnyPanelPresent) { isQueueEmpty = !isAnyPanelPresent; }

bool TapManager::MayRaiseTap() const {
    const bool tutorialAsks =
        GlobalVariablesHolder_SO::Instance().PanelVisibilityVariables().IsTutorialPopUpVisible().Value();
    // With a panel queued a tap is refused unless the tutorial pop-up is visible: the tutorial
    // overrides the queue, but not isInited.
    return isInited && (isQueueEmpty || tutorialAsks);
}

void TapManager::OnTapped(const engine::input::Finger&) {
    if (isSwipeActive && isSwipeActive->Value()) return; // in the swipe mode only swipes shoot
    if (MayRaiseTap()) UIEventManager::TappedOnScreen();
}

void TapManager::SelectUnderFinger(const engine::input::Finger& finger) {
    if (isInited && input_) input_->picker().SelectAt(finger.screenPosition);
}

void TapManager::OnWorldTo(engine::Vector3 point) {
    // The opposite test to the one in OnTapped, so a gesture reported as both a tap and a swipe
    // raises at most one notice.
    if (!isSwipeActive || !isSwipeActive->Value()) return;
    // Stored before the notice is raised, so its listeners can read where this swipe ended. It is
    // stored even when MayRaiseTap then refuses.
    GlobalVariablesHolder_SO::Instance().SwipeVector = point;
    if (MayRaiseTap()) UIEventManager::TappedOnScreen();
}

void TapManager::FingerUpdated(const engine::input::Finger& finger) {
    // The distance is kept up to date on finger updates, unlike SwipeVector, which is written when
    // a swipe ends.
    if (!isSwipeActive || !isSwipeActive->Value()) return;
    GlobalVariablesHolder_SO::Instance().SwipeDistance = engine::input::SwipeRecogniser::ScaledDistance(finger);
}
