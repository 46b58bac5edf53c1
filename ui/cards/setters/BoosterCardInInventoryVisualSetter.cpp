/*
 * Draws a booster card in full or greyed form by its owned count and switches it between a timer
 * layout and a plain one. The name, picture and background steps read the count from the card
 * passed in, while SetOtherBackgrounds reads it through card_ and draws the locked look if no card
 * is set. Tick chooses the timer again and then advances the countdown text.
 */
#include "ui/cards/setters/BoosterCardInInventoryVisualSetter.h"

#include "core/data/BoosterTimer.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "ui/shell/timers/CounterTimeTextSetter.h"

bool BoosterCardInInventoryVisualSetter::Owned() const { return card_ && card_->CardCount().Value() > 0; }

void BoosterCardInInventoryVisualSetter::SetCardName(Card_Base_SO& card) {
    BoosterCardWithImageVisualSetter::SetCardName(card);
    // Has to follow the base call, which sets the rarity colour and would undo the grey.
    if (nameText && card.CardCount().Value() == 0) nameText->color = nameTextColorForGrayedOut;
}

void BoosterCardInInventoryVisualSetter::SetCardSprite(Card_Base_SO& card) {
    BoosterCardWithImageVisualSetter::SetCardSprite(card);
    if (boosterTextureImage) {
        // Assigned in both cases, so a card object reused for an owned booster does not keep the
        // grey material.
        boosterTextureImage->material =
            card.CardCount().Value() == 0 ? GameContstansHolder_SO::Instance().UiGrayScaleMaterial() : std::string();
    }
}

void BoosterCardInInventoryVisualSetter::SetBackground(Card_Base_SO& card) {
    if (card.CardCount().Value() > 0) {
        BoosterCardWithImageVisualSetter::SetBackground(card);
    } else {
        SetBackgroundSprite(GameContstansHolder_SO::Instance().SmallPlayerCardLockedSprite());
    }
}

void BoosterCardInInventoryVisualSetter::SetOtherBackgrounds() {
    const auto& constants = GameContstansHolder_SO::Instance();
    const bool owned = Owned();
    if (cardCountBG) {
        cardCountBG->SetSprite(owned ? constants.SmallBoosterCardUnLockedCardCountBg()
                                     : constants.SmallBoosterCardLockedCardCountBg());
    }
    if (bonusBG) {
        bonusBG->SetSprite(owned ? constants.SmallPlayerCardUnLockedStarCountBg() : constants.SmallPlayerCardLockedStarCountBg());
    }
}

void BoosterCardInInventoryVisualSetter::UpdateBoosterTimers(Card_Booster_SO& booster) {
    // Tick finds the booster through card_, so this call alone is enough to keep the timers
    // refreshed.
    card_ = &booster;
    // A running active timer wins over a cooldown. An expired one counts as absent: with an
    // expired active timer and a running cooldown the card shows COOLDOWN.
    if (auto active = booster.GetActiveBoosterTimer(); active && !active->CheckIsTimeExpired()) {
        ShowTimer(active, "ACTIVE", activeColor);
    } else if (auto cooldown = booster.GetCooldownBoosterTimer(); cooldown && !cooldown->CheckIsTimeExpired()) {
        ShowTimer(cooldown, "COOLDOWN", cooldownColor);
    } else {
        ShowTimerObjects(false);
    }
}

void BoosterCardInInventoryVisualSetter::Tick(float deltaTime) {
    // Runs before the text's tick, so an expired timer changes the layout without an event.
    if (Card_Booster_SO* booster = Booster()) UpdateBoosterTimers(*booster);
    if (timerTextSetter) timerTextSetter->Tick(deltaTime);
}

void BoosterCardInInventoryVisualSetter::ShowTimer(const std::shared_ptr<BoosterTimer>& timer, const char* state,
                                                   engine::Color color) {
    ShowTimerObjects(true);
    // This runs on every tick while a timer shows, so the term is set only when it differs.
    if (timerStateLocalize && timerStateLocalize->term() != state) timerStateLocalize->SetTerm(state);
    if (timerBG) timerBG->color = color;
    // Re-bound only for another timer, so that the countdown keeps its pace between refreshes.
    if (timer != boosterTimer_) {
        // The text setter is given a bare pointer; this shared pointer keeps the timer alive
        // meanwhile.
        boosterTimer_ = timer;
        if (timerTextSetter) timerTextSetter->Init(timer.get(), nullptr, false);
    }
}

void BoosterCardInInventoryVisualSetter::ShowTimerObjects(bool timer) {
    for (const auto& object : timerObjects) {
        if (object) object->SetActive(timer);
    }
    for (const auto& object : withouttimerObjects) {
        if (object) object->SetActive(!timer);
    }
}
