#include "economy/boosters/BoosterCategoryBases.h"

#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "economy/boosters/BoosterTimersController.h"

// --- court ---

void Booster_Map_Base::StartBooster(Card_Booster_SO& card, Map_SO& court, BoosterStart start) {
    map = &court;
    Activate(card, start);
    EventManager::MapBoosterStarted(&card, &court);
    EventManager::BoosterStarted(&card);
}

void Booster_Map_Base::Deactivate() {
    EventManager::MapBoosterEnded(map);
    Booster_Base::Deactivate();
}

void Booster_Map_Base::StartTimer() { boosterTimerController.CreateMapBoosterTimer(*this); }
void Booster_Map_Base::StartCooldownTimer() { boosterTimerController.CreateMapBoosterCooldownTimer(*this); }

void Booster_Map_Base::ApplyToCourt(const Card_Booster_SO& card, Map_SO& court, StatType stat) {
    Stats_SO& stats = court.boosterPlayerStats;
    switch (stat) {
    case StatType::MONEY_PER_BASKET: ApplyBoosterAmount(card, stat, stats.moneyPerShot); break;
    case StatType::SPEED: ApplyBoosterAmount(card, stat, stats.speed); break;
    case StatType::ACCURACY: ApplyBoosterAmount(card, stat, stats.accuracy); break;
    case StatType::CRITICAL: ApplyBoosterAmount(card, stat, stats.criticalChance); break;
    }
}

void Booster_Map_Base::ReverseOnCourt(const Card_Booster_SO& card, Map_SO& court, StatType stat) {
    Stats_SO& stats = court.boosterPlayerStats;
    switch (stat) {
    case StatType::MONEY_PER_BASKET: ReverseApplyBoosterAmount(card, stat, stats.moneyPerShot); break;
    case StatType::SPEED: ReverseApplyBoosterAmount(card, stat, stats.speed); break;
    case StatType::ACCURACY: ReverseApplyBoosterAmount(card, stat, stats.accuracy); break;
    case StatType::CRITICAL: ReverseApplyBoosterAmount(card, stat, stats.criticalChance); break;
    }
}

// --- global ---

void Booster_Global_Base::StartBooster(Card_Booster_SO& card, GlobalVariablesHolder_SO& globals, BoosterStart start) {
    globalVariables = &globals;
    Activate(card, start);
    EventManager::GlobalBoosterStarted(&card);
    EventManager::BoosterStarted(&card);
}

void Booster_Global_Base::EndBooster(GlobalVariablesHolder_SO&) {
    EventManager::GlobalBoosterEnded();
    Deactivate();
}

void Booster_Global_Base::StartTimer() { boosterTimerController.CreateGlobalBoosterTimer(*this); }
void Booster_Global_Base::StartCooldownTimer() { boosterTimerController.CreateGlobalBoosterCooldownTimer(*this); }

// --- player ---

void Booster_Player_Base::StartBooster(Card_Booster_SO& card, Card_Player_SO& target, BoosterStart start) {
    player = &target;
    Activate(card, start);
    EventManager::PlayerBoosterStarted(&card, &target);
    EventManager::BoosterStarted(&card);
}

void Booster_Player_Base::EndBooster(Card_Player_SO& target) {
    EventManager::PlayerBoosterEnded(&target);
    Deactivate();
}

void Booster_Player_Base::StartTimer() { boosterTimerController.CreatePlayerBoosterTimer(*this); }
void Booster_Player_Base::StartCooldownTimer() { boosterTimerController.CreatePlayerBoosterCooldownTimer(*this); }
