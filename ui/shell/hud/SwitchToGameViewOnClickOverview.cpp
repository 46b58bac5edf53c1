/*
 * Arms itself whenever the overview is announced, then leaves for the court view on the first
 * accepted tap or opening pinch. The arming events set isSwitchable, the camera events keep
 * isCameraMoving, and both gestures end in OnSelect, which checks those flags and the game state
 * before it acts. Taps arrive through OnFingerUp, which first drops those that land on a
 * selectable object.
 */
#include "ui/shell/hud/SwitchToGameViewOnClickOverview.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "court/input/TapManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SelectableObject.h"

void SwitchToGameViewOnClickOverview::OnEnable() {
    subscriptions_.Add(EventManager::OnSwitchToOverview, this, &SwitchToGameViewOnClickOverview::MakeSwitchable);
    subscriptions_.Add(EventManager::OnSwitchFastToOverview, this, &SwitchToGameViewOnClickOverview::MakeSwitchable);
    subscriptions_.Add(EventManager::OnSwitchCameraToOverviewImmediately, this, &SwitchToGameViewOnClickOverview::MakeSwitchable);
    subscriptions_.Add(EventManager::OnMakeSwitchableToGameview, this, &SwitchToGameViewOnClickOverview::MakeSwitchable);
    subscriptions_.Add(EventManager::OnCameraSwitching, this, [this] { isCameraMoving = true; });
    subscriptions_.Add(EventManager::OnCameraSwitched, this, [this] { isCameraMoving = false; });
    subscriptions_.Add(UIEventManager::OnPinchOpened, this, [this] { OnSelect(nullptr); });
}

void SwitchToGameViewOnClickOverview::OnDisable() { subscriptions_.Clear(); }

void SwitchToGameViewOnClickOverview::MakeSwitchable() {
    // Set before the early return below, so that a pinch can leave the overview even while there
    // is no input system, and so that later visits are armed too, when the finger notice is
    // already subscribed.
    isSwitchable = true;
    // The host's input is known only once the game runs, and outlives no scene object: its notice
    // stays subscribed and is ignored outside the overview.
    engine::input::InputSystem* input = referenceManager_.TapManager().InputSystem();
    if (!input || listensToFingers_) return;
    input->onFingerUp.Subscribe(this, &SwitchToGameViewOnClickOverview::OnFingerUp);
    listensToFingers_ = true;
}

void SwitchToGameViewOnClickOverview::OnFingerUp(const engine::input::Finger& finger) {
    // The finger notice is not held in subscriptions_, so it survives OnDisable and a disabled
    // component has to turn taps away here.
    if (finger.release != engine::input::Release::Tap || !enabled()) return;
    // A marker under the finger takes the tap itself.
    engine::input::InputSystem* input = referenceManager_.TapManager().InputSystem();
    // Climbs from the object that was hit towards the root, because the hit may be a child of the
    // selectable object.
    for (engine::GameObject* o = input ? input->picker().PickAt(finger.screenPosition) : nullptr; o; o = o->parent())
        if (o->GetComponent<engine::input::SelectableObject>()) return;
    OnSelect(&finger);
}

void SwitchToGameViewOnClickOverview::OnSelect(const engine::input::Finger* finger) {
    if ((finger && finger->startedOverUi) ||
        GlobalVariablesHolder_SO::Instance().gameState.mainState == MainState::Game ||
        !UIEventManager::GetIsQueueEmpty(QueueType::Original) || !isSwitchable || isCameraMoving)
        return;
    // Disarmed before the events go out, so a further gesture is refused until an arming event
    // comes again.
    isSwitchable = false;
    UIEventManager::CloseOverviewLowerNavigationPanel();
    UIEventManager::OpenPlayerLowerNavigationPanel();
    EventManager::SwitchToGameView();
}
