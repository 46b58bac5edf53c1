/*
 * Moves the camera between court view and overview and brings up the matching lower bar. A press
 * closes the current bar and asks for the camera move; the other bar opens only when the camera
 * reports its arrival. isClicked links the two steps, so a camera move that the button did not
 * start opens nothing. isCameraSwitching follows every reported move, whoever started it, and
 * blocks presses meanwhile.
 */
#include "ui/shell/hud/OverviewSwitchButtons.h"

#include "core/analytics/GameAnalytics.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "court/audio/AudioPlayer_SO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void SwitchToOverview_Button::OnEnable() {
    Button_Base::OnEnable();
    subscriptions_.Add(EventManager::OnCameraSwitching, this, [this] { isCameraSwitching = true; });
    subscriptions_.Add(EventManager::OnCameraSwitched, this, &SwitchToOverview_Button::OnCameraSwitched);
    subscriptions_.Add(EventManager::OnBoosterCameraStarted, this, [this] { _isBoosterCameraActive = true; });
    subscriptions_.Add(EventManager::OnBoosterCameraEnded, this, [this] { _isBoosterCameraActive = false; });
    subscriptions_.Add(UIEventManager::OnPinchClosed, this, [this] { OnClick(); });
}

void SwitchToOverview_Button::OnDisable() {
    subscriptions_.Clear();
    Button_Base::OnDisable();
}

void SwitchToOverview_Button::OnClick() {
    engine::Button* target = TakeButton();
    // A closing pinch calls OnClick directly, so whether the button is visible and can be pressed
    // has to be checked here as well.
    const bool usable = target && target->IsInteractable() && gameObject().activeInHierarchy();
    if (GlobalVariablesHolder_SO::Instance().gameState.mainState == MainState::Overview || isClicked ||
        isCameraSwitching || !usable || !UIEventManager::GetIsQueueEmpty(QueueType::Original) || _isBoosterCameraActive)
        return;
    // Set before the switch event goes out, so that an arrival reported during that call still
    // counts as this button's.
    isClicked = true;
    AudioPlayer_SO::Instance().PlaySound(FxSoundType::Click_Soft, FxSoundGroup::Click, false);
    UIEventManager::ClosePlayerLowerNavigationPanel();
    EventManager::SwitchToOverview();
    GameAnalytics::Current().LogButtonClick(ButtonClickType::CourtOverview);
}

void SwitchToOverview_Button::OnCameraSwitched() {
    isCameraSwitching = false;
    // The camera also arrives from moves that began elsewhere; those must not open the overview
    // bar.
    if (!isClicked) return;
    UIEventManager::OpenOverviewLowerNavigationPanel();
    isClicked = false;
}

void SwitchToGameView_Button::OnEnable() {
    Button_Base::OnEnable();
    subscriptions_.Add(EventManager::OnCameraSwitching, this, [this] { isCameraSwitching = true; });
    subscriptions_.Add(EventManager::OnCameraSwitched, this, [this] {
        isCameraSwitching = false;
        if (!isClicked) return;
        UIEventManager::OpenPlayerLowerNavigationPanel();
        isClicked = false;
    });
}

void SwitchToGameView_Button::OnDisable() {
    subscriptions_.Clear();
    Button_Base::OnDisable();
}

void SwitchToGameView_Button::OnClick() {
    // Refuses a second press until the arrival handler in OnEnable has cleared both flags.
    if (isClicked || isCameraSwitching) return;
    isClicked = true;
    UIEventManager::CloseOverviewLowerNavigationPanel();
    EventManager::SwitchToGameView();
}
