/*
 * Drives the details view of a booster card: the base class fills the picture, texts and
 * background, and the inventory controller adds the buttons and two timers, one for cooldown and
 * one for the active effect. Its Init binds the card and draws both parts, then Tick redraws them
 * about once a second from the card's current count and timers. The controller keeps each timer it
 * shows, to tell when a text must be bound to a new one. Disable stops the refresh until the next
 * Init.
 */
#include "ui/cards/details/BoosterDetailPanelControllers.h"

#include "core/data/BoosterTimer.h"
#include "core/data/Card_Booster_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "ui/cards/widgets/BoosterCardWithImageController.h"
#include "ui/cards/widgets/ShownParts.h"
#include "ui/shell/timers/CounterTimeTextSetter.h"

using ShownParts::SetShown;

namespace {

// A missing timer and an expired one both count as not running.
bool Running(const std::shared_ptr<BoosterTimer>& timer) { return timer && !timer->CheckIsTimeExpired(); }

// Replaces the listeners instead of adding to them, since Init runs for each card shown and a
// click would otherwise fire several times.
void Rebind(const engine::Handle<engine::Button>& handle, std::function<void()> action) {
    if (engine::Button* button = handle.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(action));
    }
}

} // namespace

void BoosterDetailPanelControllerBase::Init(ReferenceManager& references, Card_Booster_SO& card) {
    referenceManager = &references;
    booster = &card;
    if (BoosterCardWithImageController* widget = boosterCardWithImageController.Get()) {
        widget->gameObject().SetActive(true);
        widget->SetVisual(card);
    }
    SetBackgroundColor(card);
    if (engine::Text* text = boosterTypeText.Get()) text->SetText(card.LocalizedType());
    if (engine::Text* text = boosterDetailsText.Get()) text->SetText(card.LocalizedDescriptionWithTimeInfo());
}

void BoosterDetailPanelControllerBase::SetBackgroundColor(const Card_Booster_SO& card) {
    UIEventManager::ShowScrollingBackground(card.GetRarity(), ScrollingBackgroundType::Player);
}

// Takes down the scrolling background that Init brought up through SetBackgroundColor. The booster
// pointer is kept.
void BoosterDetailPanelControllerBase::Disable() {
    SetShown(boosterCardWithImageController, false);
    EventManager::DisableBoosterRenderTexture();
    UIEventManager::CloseScrollingBackground();
}

void BoosterDetailPanelInInventoryController::Init(ReferenceManager& references, Card_Booster_SO& card) {
    // Comes first because it sets booster, which Tick and the click handlers depend on.
    BoosterDetailPanelControllerBase::Init(references, card);
    Rebind(useBoosterButton, [this] { OnClickUse(); });
    Rebind(whereToGetThisCardButton, [this] { OnClickWhereToGet(); });
    Rebind(skipCooldownButton, [this] { OnClickSkipCooldown(); });
    updateTime = 1; // the first tick refreshes at once
    isControllerEnabled = true;
    SetBoosterBottomPanel(card);
    SetBoosterActivePanel(card);
}

void BoosterDetailPanelInInventoryController::Disable() {
    BoosterDetailPanelControllerBase::Disable();
    isControllerEnabled = false;
}

// Picks what the player can do now. Owned and cooling down: skip the cooldown. Not owned: where to
// get it. Owned and idle: use it. Owned with the effect running: neither panel is shown.
void BoosterDetailPanelInInventoryController::SetBoosterBottomPanel(const Card_Booster_SO& card) {
    const bool owned = card.CardCount().Value() > 0;
    const std::shared_ptr<BoosterTimer> cooldown = card.GetCooldownBoosterTimer();
    if (owned && Running(cooldown)) {
        SetShown(skipCooldownPanel, true);
        SetShown(useBoosterPanel, false);
        // The text is started only when the timer object changes, not on each refresh. Holding the
        // shared pointer also keeps the timer alive while the text works from the raw one.
        if (cooldown != cooldownTimer) {
            cooldownTimer = cooldown;
            if (CounterTimeTextSetter* text = skipCooldownTimerTextSetter.Get()) text->Init(cooldown.get(), nullptr, false);
        }
        return;
    }
    // The text is stopped and cleared before the controller lets go of its timer.
    if (CounterTimeTextSetter* text = skipCooldownTimerTextSetter.Get()) {
        text->Disable();
        text->Clear();
    }
    cooldownTimer = nullptr;
    const bool running = Running(card.GetActiveBoosterTimer());
    SetShown(useBoosterPanel, !owned || !running);
    SetShown(useBoosterButton, owned && !running);
    SetShown(whereToGetThisCardButton, !owned);
    SetShown(skipCooldownPanel, false);
}

// Looks at both the count and the timer, so a booster whose last card has been used still shows as
// active while its effect runs.
void BoosterDetailPanelInInventoryController::SetBoosterActivePanel(const Card_Booster_SO& card) {
    const bool owned = card.CardCount().Value() > 0;
    const std::shared_ptr<BoosterTimer> active = card.GetActiveBoosterTimer();
    if (!owned && !active) {
        SetShown(boosterStateIndicator, false);
        ShowSlider(false);
        return;
    }
    SetShown(boosterStateIndicator, true);
    if (!Running(active)) {
        if (CounterTimeTextSetter* text = activeTimerTextSetter.Get()) {
            text->Disable();
            text->Clear();
        }
        // Forgetting the timer makes the next running one count as new, so the text is bound
        // again.
        activeTimer = nullptr;
        if (engine::Text* state = boosterStateLocalize.Get()) state->SetTerm("AVAILABLE");
        ShowSlider(false);
        return;
    }
    ShowSlider(true);
    if (active != activeTimer) {
        activeTimer = active;
        if (CounterTimeTextSetter* text = activeTimerTextSetter.Get()) text->Init(active.get(), nullptr, false);
    }
    // The bar shows the share of time left: 30 of 120 gives 0.25. A lifetime of zero gives 0 and
    // avoids the division.
    if (engine::Slider* slider = activeTimerSlider.Get())
        slider->SetValue(active->Lifetime > 0 ? active->RemainingTime() / active->Lifetime : 0);
    if (engine::Text* state = boosterStateLocalize.Get()) state->SetTerm("ACTIVE");
}

void BoosterDetailPanelInInventoryController::ShowSlider(bool shown) {
    // sliderActive mirrors what is shown, so the repeated calls from Tick touch the objects only
    // on a change.
    if (shown == sliderActive) return;
    sliderActive = shown;
    SetShown(activeTimerSlider, shown);
    SetShown(activeTimerTextSetter, shown);
}

void BoosterDetailPanelInInventoryController::Tick(float deltaTime) {
    if (!isControllerEnabled || !booster) return;
    updateTime += deltaTime;
    // With ticks of 0.25 the sum reaches exactly 1 on the fourth, which does not pass, and 1.25 on
    // the fifth, which does.
    if (updateTime <= 1) return;
    SetBoosterBottomPanel(*booster);
    SetBoosterActivePanel(*booster);
    // The texts are ticked only here, so they get the whole time gathered since the last refresh
    // and not just this frame's share.
    if (CounterTimeTextSetter* text = skipCooldownTimerTextSetter.Get()) text->Tick(updateTime);
    if (CounterTimeTextSetter* text = activeTimerTextSetter.Get()) text->Tick(updateTime);
    updateTime = 0;
}

void BoosterDetailPanelInInventoryController::OnClickUse() {
    if (!booster) return;
    // Makes the next tick refresh straight away, so the used booster's new state does not wait out
    // the second.
    updateTime = 1;
    booster->UseBooster();
    UIEventManager::CLoseBoosterDetailsPanel();
}

void BoosterDetailPanelInInventoryController::OnClickWhereToGet() {
    if (booster) UIEventManager::OpenCardResourcePanel(QueueType::Popup, booster);
}

// This view is not closed here; its regular refresh picks up the change once the cooldown timer no
// longer runs.
void BoosterDetailPanelInInventoryController::OnClickSkipCooldown() {
    if (booster) UIEventManager::OpenBoosterCooldownSkipPanel(booster);
}
