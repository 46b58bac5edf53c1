/*
 * Runs the popup that ends a booster's cooldown early. The open event only queues the popup with
 * its card; OpenPanel later binds the card, its timer and the buttons, and Tick watches the timer
 * until it runs out. SkipCooldown announces the skip through an event, without touching the timer
 * itself, and then closes the popup. ClosePanel does nothing unless the popup is open, so the
 * several ways to close it can overlap.
 */
#include "ui/cards/boosters/BoosterCooldownSkipPanel.h"

#include "core/data/BoosterTimer.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "ui/cards/setters/BoosterCardWithImageControllerForBoosterCooldownSkipPanel.h"
#include "ui/shell/buttons/BuyBoosterCooldownSkip_Button.h"
#include "ui/shell/buttons/RewardedButton.h"
#include "ui/shell/timers/CounterTimeTextSetter.h"

void BoosterCooldownSkipPanel::OnEnable() {
    Queue_Object_Popup_Base::OnEnable();
    subscriptions_.Clear();
    subscriptions_.Add(UIEventManager::OnOpenBoosterCooldownSkipPanel, this,
                       [this](Card_Booster_SO* card) { AddPanelToQueue(QueueType::Popup, card); });
    subscriptions_.Add(UIEventManager::OnCloseBoosterCooldownSkipPanel, this, [this] {
        if (IsOpen) ClosePanel();
    });
}

void BoosterCooldownSkipPanel::OpenPanel(std::any obj) {
    // The pointer form of any_cast gives null for another type instead of throwing, and Init then
    // clears the name and the timer. The pointer found here points into obj, so it is read before
    // obj is moved to the base class.
    Card_Booster_SO* const* card = std::any_cast<Card_Booster_SO*>(&obj);
    Init(card ? *card : nullptr);
    Queue_Object_Popup_Base::OpenPanel(std::move(obj));
    if (booster_)
        if (auto* shown = boosterCardWithImageControllerForBoosterCooldownSkipPanel.Get()) shown->SetVisual(*booster_);
    if (RewardedButton* ad = rewardedButton.Get()) {
        // A second answer of the same ad finds the popup closed.
        ad->Init([this] {
            if (IsOpen) SkipCooldown();
        }, RewardedType::SkipBoosterCooldown);
        ad->InitOnEnable();
    }
    if (engine::Button* button = closeButton.Get()) {
        // The popup can be opened many times; without this, each opening would add one more
        // listener.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([] { UIEventManager::CloseBoosterCooldownSkipPanel(); });
    }
}

void BoosterCooldownSkipPanel::Init(Card_Booster_SO* card) {
    booster_ = card;
    cooldownTimer = card ? card->GetCooldownBoosterTimer() : nullptr;
    if (engine::Text* name = boosterNameText.Get()) name->SetText(card ? card->LocalizedName() : std::string());
    if (BuyBoosterCooldownSkip_Button* buy = buyButton.Get()) buy->Init(card);
    isTimerDone = false;
    if (CounterTimeTextSetter* counter = cooldownCountTextSetter.Get(); counter && cooldownTimer && cooldownTimer->RemainingTime() > 0)
        counter->Init(cooldownTimer.get(), nullptr, false);
}

void BoosterCooldownSkipPanel::Tick(float deltaTime) {
    if (!IsOpen || isTimerDone) return;
    // A card with no cooldown timer closes the popup at the first tick. The flag is set before
    // closing, so this branch runs once per opening; Init resets it.
    if (!cooldownTimer || cooldownTimer->RemainingTime() <= 0) {
        isTimerDone = true;
        ClosePanel();
        return;
    }
    if (CounterTimeTextSetter* counter = cooldownCountTextSetter.Get()) counter->Tick(deltaTime);
}

void BoosterCooldownSkipPanel::SkipCooldown() {
    if (booster_) EventManager::BoosterCooldownSkipped(booster_->Id());
    if (IsOpen) ClosePanel();
}

void BoosterCooldownSkipPanel::OnDisable() {
    subscriptions_.Clear();
    if (RewardedButton* ad = rewardedButton.Get()) ad->InitOnDisable();
}

void BoosterCooldownSkipPanel::ClosePanel() {
    if (!IsOpen) return;
    if (RewardedButton* ad = rewardedButton.Get()) ad->InitOnDisable();
    Queue_Object_Popup_Base::ClosePanel();
}
