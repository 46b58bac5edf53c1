#pragma once

#include "core/data/GameEnums.h"

class Card_Player_SO;
class Stats_SO;

// Final stat values of a card: its current values with the court multiplier, the fixed speed
// halving and the fast-shot accuracy bonus.
class PlayerFinalStatsCalculator {
public:
    explicit PlayerFinalStatsCalculator(Card_Player_SO& player) : player(&player) {}

    // Money, speed, accuracy, critical; a value outside the four stats computes nothing.
    void CalculateFinalStat(StatType stat);
    void CalculateAllFinalStats();

    // The seated court's perk values. Kept for the perk screens; no final value depends on them.
    void SetMapPassiveAbilityStats(Stats_SO* stats) { mapPassiveAbilityStats = stats; }

private:
    void CalculateFinalMoneyPerShot();
    void CalculateFinalSpeed();
    void CalculateFinalAccuracy();
    void CalculateFinalCriticalChance();

    Card_Player_SO* player;
    Stats_SO* mapPassiveAbilityStats = nullptr;
};
