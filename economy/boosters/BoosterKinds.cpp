/*
 * Gives the booster kinds their own effects and leaves the rest of a start or end to the category
 * base. Court kinds change one stat of the court, the player kind works on stamina, and the global
 * kind scales a shared money multiplier. The effect goes on before the base start and comes off
 * before the base end, so the base code runs with the target already changed or already restored.
 */
#include "economy/boosters/BoosterKinds.h"

#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/text/VDebug.h"

namespace {
constexpr float kFullStamina = 100.0f;
}

void Booster_AdsInCourt::StartBooster(Card_Booster_SO& card, Map_SO& court, BoosterStart start) {
    ApplyToCourt(card, court, StatType::MONEY_PER_BASKET);
    Booster_Map_Base::StartBooster(card, court, start);
}
// Must name the same stat as the start. boosterCard and map are dereferenced here, so both must
// still be set when the end begins.
void Booster_AdsInCourt::Deactivate() {
    ReverseOnCourt(*boosterCard, *map, StatType::MONEY_PER_BASKET);
    Booster_Map_Base::Deactivate();
}

void Booster_DJ::StartBooster(Card_Booster_SO& card, Map_SO& court, BoosterStart start) {
    ApplyToCourt(card, court, StatType::SPEED);
    Booster_Map_Base::StartBooster(card, court, start);
}
void Booster_DJ::Deactivate() {
    ReverseOnCourt(*boosterCard, *map, StatType::SPEED);
    Booster_Map_Base::Deactivate();
}

void Booster_Trainer::StartBooster(Card_Booster_SO& card, Map_SO& court, BoosterStart start) {
    ApplyToCourt(card, court, StatType::ACCURACY);
    Booster_Map_Base::StartBooster(card, court, start);
}
void Booster_Trainer::Deactivate() {
    ReverseOnCourt(*boosterCard, *map, StatType::ACCURACY);
    Booster_Map_Base::Deactivate();
}

void Booster_Mascot::StartBooster(Card_Booster_SO& card, Map_SO& court, BoosterStart start) {
    ApplyToCourt(card, court, StatType::CRITICAL);
    Booster_Map_Base::StartBooster(card, court, start);
}
void Booster_Mascot::Deactivate() {
    ReverseOnCourt(*boosterCard, *map, StatType::CRITICAL);
    Booster_Map_Base::Deactivate();
}

void Booster_Cheerleader::StartBooster(Card_Booster_SO& card, Map_SO& court, BoosterStart start) {
    ApplyToCourt(card, court, StatType::MONEY_PER_BASKET);
    Booster_Map_Base::StartBooster(card, court, start);
}
void Booster_Cheerleader::Deactivate() {
    ReverseOnCourt(*boosterCard, *map, StatType::MONEY_PER_BASKET);
    Booster_Map_Base::Deactivate();
}

// There is no matching Deactivate override, because this start changes no stat that would have to
// be taken back.
void Booster_Marketing::StartBooster(Card_Booster_SO& card, Map_SO& court, BoosterStart start) {
    VDebug::LogError("Marketing boosterı kaldırıldı!!!!");
    Booster_Map_Base::StartBooster(card, court, start);
}

void Booster_EnergyDrink::StartBooster(Card_Booster_SO& card, Card_Player_SO& target, BoosterStart start) {
    target.stamina.SetValue(kFullStamina);
    target.IsStaminaLocked = true;
    Booster_Player_Base::StartBooster(card, target, start);
}
void Booster_EnergyDrink::EndBooster(Card_Player_SO& target) {
    target.IsStaminaLocked = false;
    Booster_Player_Base::EndBooster(target);
}

// Multiplies into the current value instead of setting it, so income boosters of different cards
// combine: from 1, amounts 2 and 3 give 2 and then 6.
void Booster_Income::StartBooster(Card_Booster_SO& card, GlobalVariablesHolder_SO& globals, BoosterStart start) {
    globals.boosterMoneyMultiplier.SetValue(globals.boosterMoneyMultiplier.Value() * card.boostAmount.Value());
    Booster_Global_Base::StartBooster(card, globals, start);
}
// Divides out only this card's share: 6 with an amount of 2 leaves 3 for the other booster. The
// amount must be nonzero and the same as at the start.
void Booster_Income::EndBooster(GlobalVariablesHolder_SO& globals) {
    globals.boosterMoneyMultiplier.SetValue(globals.boosterMoneyMultiplier.Value() / boosterCard->boostAmount.Value());
    Booster_Global_Base::EndBooster(globals);
}
