/*
 * Finds the timers of a booster and keeps one list row in step with them. Init binds the row to a
 * card, fills its texts and subscribes to the booster events; SetState chooses the controls to
 * show and stores the timers, and Tick reads those stored timers to move the countdown and the
 * bar. A timer that starts later reaches the row only when SetState runs again. OnDisable drops
 * the subscriptions, and it takes another Init to restore them.
 */
#include "ui/cards/boosters/BoosterContainerPanel.h"

#include "core/data/BoosterTimer.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/platform/TimeSpan.h"
#include "ui/shell/buttons/SkipBoosterCooldown_Button.h"
#include "ui/shell/hud/AsyncImageSpriteSetter.h"
#include "ui/shell/timers/CounterTimeTextSetter.h"

#include <string>

namespace BoosterStates {

// The category decides which list is searched, and the first entry with the booster's id wins;
// null entries are skipped. A booster of category NA has no list and gives null. With
// unexpiredOnly off, a timer that has run out can be returned too.
std::shared_ptr<BoosterTimer> ActiveTimer(const Card_Booster_SO& booster, bool unexpiredOnly) {
    const auto& calculator = CalculatorHelper_SO::Instance();
    CalculatorHelper_SO::TimerList timers;
    switch (calculator.GetBoosterCategory(booster)) {
    case BoosterCategory::Global: timers = calculator.GetGlobalBoosterTimers(); break;
    case BoosterCategory::Map: timers = calculator.GetMapBoosterTimersForActiveMap(); break;
    case BoosterCategory::Player: timers = calculator.GetPlayerBoosterTimersForActivePlayer(); break;
    case BoosterCategory::NA: return nullptr;
    }
    for (const auto& timer : timers)
        if (timer && timer->BoosterId == booster.Id() && (!unexpiredOnly || !timer->CheckIsTimeExpired())) return timer;
    return nullptr;
}

// Asks for an unexpired timer and then for time above 0, so a timer standing at exactly 0 does not
// count as running.
bool IsRunning(const Card_Booster_SO& booster) {
    const auto timer = ActiveTimer(booster, true);
    return timer && timer->RemainingTime() > 0;
}

bool IsCoolingDown(const Card_Booster_SO& booster) {
    const auto timer = CalculatorHelper_SO::Instance().GetBoosterCooldownTimer(booster);
    return timer && timer->RemainingTime() > 0;
}

} // namespace BoosterStates

namespace {

// Switches the whole object a component sits on, not just the component, so whatever hangs below
// that object disappears with it. An empty handle is skipped, which lets a row lack a widget.
template <typename T>
void SetShown(const engine::Handle<T>& handle, bool shown) {
    if (T* target = handle.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>) target->SetActive(shown);
        else target->gameObject().SetActive(shown);
    }
}

} // namespace

void BoosterContainerPanel::Init(Card_Booster_SO& card, ReferenceManager& registry) {
    booster = &card;
    referenceManager = &registry;
    // SetState has to come before SetBar, which reads the boosterTimer stored here.
    SetState();
    if (engine::Image* background = boosterBackgroundImage.Get())
        background->sprite = GameContstansHolder_SO::Instance().RarityPlayerUiElementsDict()[card.GetRarity()].backGroundSprite;
    if (AsyncImageSpriteSetter* picture = boosterImage.Get()) picture->Init(card.SmallCardVisual());
    if (engine::Text* text = infoText.Get()) text->SetText(card.LocalizedDescription());
    if (engine::Text* text = boosterNameText.Get()) text->SetText(card.LocalizedName());
    if (engine::Text* text = boosterTypeText.Get()) text->SetText(card.LocalizedType());
    SetCountText();
    SetBar();
    // Clearing first lets Init run again on the same row without an event being handled twice.
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnBoosterEnded, this, [this](Card_Booster_SO*) { SetState(); });
    subscriptions_.Add(EventManager::OnBoosterCooldownEnded, this, [this] { SetState(); });
    subscriptions_.Add(EventManager::OnBoosterCooldownSkipped, this, [this](int id) {
        if (booster && id == booster->Id()) SetState();
    });
    subscriptions_.Add(UIEventManager::OnEnableBoosterDetailsButtonClick, this, [this] { _isBoosterDetailsClickEnabled = true; });
    subscriptions_.Add(UIEventManager::OnDisableBoosterDetailsButtonClick, this, [this] { _isBoosterDetailsClickEnabled = false; });
}

void BoosterContainerPanel::SetState() {
    if (!booster) return;
    const int owned = booster->CardCount().Value();
    const bool running = BoosterStates::IsRunning(*booster);
    const bool cooling = BoosterStates::IsCoolingDown(*booster);
    // Tick works on these stored pointers; a null one sends it to the idle branch.
    boosterTimer = running ? BoosterStates::ActiveTimer(*booster, true) : nullptr;
    cooldownTimer = cooling ? CalculatorHelper_SO::Instance().GetBoosterCooldownTimer(*booster) : nullptr;
    // At most one of use, active and skip is shown, and running wins over cooling down. With 3
    // cards owned and a cooldown going, skip and its counter appear; with 0 owned and the same
    // cooldown, none of the three does.
    const bool usable = !running && owned > 0 && !cooling;
    SetShown(useBoosterButton, usable);
    if (usable) useBoosterButton->Init(this, booster);
    SetShown(activeText, running);
    SetShown(activeTextBackgroundImage, running);
    const bool skippable = cooling && owned > 0 && !running;
    SetShown(skipBoosterCooldownButton, skippable);
    SetShown(cooldownCounterBackground, skippable);
    if (skippable) skipBoosterCooldownButton->Init(booster);
    if (CounterTimeTextSetter* counter = boosterTimerTextSetter.Get(); counter && boosterTimer) counter->Init(boosterTimer.get(), nullptr, false);
    if (CounterTimeTextSetter* counter = cooldownCountTextSetter.Get(); counter && cooldownTimer)
        counter->Init(cooldownTimer.get(), nullptr, false);
}

void BoosterContainerPanel::SetCountText() {
    if (engine::Text* text = cardCountText.Get()) text->SetText("x" + std::to_string(booster->CardCount().Value()));
}

void BoosterContainerPanel::SetBar() {
    engine::Slider* slider = boosterTimerSlider.Get();
    if (!slider) return;
    if (boosterTimer && boosterTimer->RemainingTime() > 0) {
        // The range is set before the share is read: a Lifetime of 600 with 150 left gives a
        // normalised value of 0.25. The value is set without notifying, so the fill is updated by
        // hand.
        slider->SetRange(0, boosterTimer->Lifetime);
        slider->SetValueWithoutNotify(boosterTimer->RemainingTime());
        SetShown(sliderFill, true);
        if (engine::Image* fill = sliderFill.Get()) fill->SetFillAmount(slider->normalizedValue());
    } else {
        slider->SetValueWithoutNotify(0);
        SetShown(sliderFill, false);
    }
}

void BoosterContainerPanel::Tick(float deltaTime) {
    if (!booster) return;
    CounterTimeTextSetter* running = boosterTimerTextSetter.Get();
    if (boosterTimer && boosterTimer->RemainingTime() > 0) {
        if (running) running->Init(boosterTimer.get(), nullptr, false);
        SetBar();
    } else {
        // While the booster is not running, the countdown stands still at its full active time, so
        // the row tells how long a use would last.
        if (running) running->SetFreeze(engine::TimeSpan::FromSeconds(booster->ActiveTime().Value()));
        SetShown(sliderFill, false);
    }
    CounterTimeTextSetter* cooldown = cooldownCountTextSetter.Get();
    if (cooldownTimer && cooldownTimer->RemainingTime() > 0 && cooldown) cooldown->Init(cooldownTimer.get(), nullptr, false);
    if (running) running->Tick(deltaTime);
    if (cooldown) cooldown->Tick(deltaTime);
}

void BoosterContainerPanel::OnBoosterStarted() {
    SetState();
    SetCountText();
    SetBar();
}

void BoosterContainerPanel::OnClickShowBoosterDetailsFromHiddenButton() {
    if (_isBoosterDetailsClickEnabled && booster) UIEventManager::OpenBoosterDetailsPanel(booster, QueueType::Original);
}
