/*
 * Holds back court offers with a timer, queues one when the cash covers the price, and carries out
 * the purchase. Tick opens the gate, the event handler stores the court and queues the popup, and
 * OpenPanel, run when its turn comes, checks the cash again and fills in the texts. Closing
 * restarts the timer. Init must run first, since it makes the subscription.
 */
#include "ui/shell/NewCourtAvailablePopup.h"

#include "core/data/CurrencyManager_SO.h"
#include "core/data/GameState_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/text/StringHelper.h"
#include "court/audio/AudioPlayer_SO.h"
#include "engine/ui/Text.h"

void NewCourtAvailablePopup::Init() {
    // Clearing first keeps a second Init from subscribing twice.
    requests_.Clear();
    requests_.Add(EventManager::OnNewCourtIsAvailable, this, &NewCourtAvailablePopup::OnNewCourtIsAvailable);
}

void NewCourtAvailablePopup::Tick(float deltaTime) {
    // At the limit the timer stops and the flag stays set, so an offer can come at any later event
    // until a close resets the timer.
    if (timer_ >= TimerLimit) return;
    isTimerDone_ = false;
    timer_ += deltaTime;
    if (timer_ >= TimerLimit) isTimerDone_ = true;
}

bool NewCourtAvailablePopup::CashAllows(const Map_SO& court) {
    return CurrencyManager_SO::Instance().TotalCashAmount() >= court.price;
}

void NewCourtAvailablePopup::OnNewCourtIsAvailable(Map_SO* map) {
    if (!isTimerDone_ || IsOpen || isOnQueue || !map || map->isUnlocked) return;
    if (GlobalVariablesHolder_SO::Instance().panelVisibilityVariables.isTutorialPopUpVisible.Value()) return;
    // Kept even if the cash falls short; the gate stays open, so the next event can try again at
    // once.
    court_ = map;
    if (CashAllows(*map)) AddPanelToQueue(QueueType::Popup, {});
}

void NewCourtAvailablePopup::AddPanelToQueue(QueueType type, std::any obj) { AddToQueue(type, std::move(obj)); }

void NewCourtAvailablePopup::OpenPanel(std::any obj) {
    if (!court_ || !CashAllows(*court_)) {
        // The cash fell while the offer waited: it leaves the lane, so the popups behind it show.
        RemoveFromQueue();
        return;
    }
    if (engine::Text* name = courtNameText.Get()) name->SetText(court_->courtName);
    if (engine::Text* price = courtPriceText.Get()) price->SetText(StringHelper::CashPriceText(court_->price));
    Queue_Object_Popup_Base::OpenPanel(std::move(obj));
}

void NewCourtAvailablePopup::ClosePanel() {
    timer_ = 0;
    Queue_Object_Popup_Base::ClosePanel();
}

void NewCourtAvailablePopup::BuyCourt() {
    if (!IsOpen) return;
    // Closed first, so a second press finds IsOpen false and cannot buy again.
    ClosePanel();
    if (!court_ || !CashAllows(*court_)) return;
    EventManager::UnlockMap(court_->id);
    UIEventManager::CloseUpgradePanel();
    UIEventManager::CloseCourtUpgradePanel();
    UIEventManager::CloseCourtsPanel();
    EventManager::ChangeMap(court_->index);
    if (GlobalVariablesHolder_SO::Instance().GameState_SO().mainState == MainState::Overview) {
        UIEventManager::CloseOverviewLowerNavigationPanel();
        EventManager::SwitchToGameView();
        UIEventManager::OpenPlayerLowerNavigationPanel();
    }
    UIEventManager::HideAttentionNotification(AttentionNotificationType::OverviewButton, 1, false);
    if (AudioPlayer_SO* player = AudioPlayer_SO::Connected())
        player->PlaySound(FxSoundType::Key_Unlock, FxSoundGroup::UI, false);
}
