#pragma once

#include "core/data/GameEnums.h"

class Card_Player_SO;
class Map_SO;

// Final stat values of a card: its current values with the court multiplier, the fixed speed
// halving and the fast-shot accuracy bonus, each times the perk factors of the court the card sits
// on and of the card itself (which also set the card's perk marks).
class PlayerFinalStatsCalculator {
public:
    explicit PlayerFinalStatsCalculator(Card_Player_SO& player) : player(&player) {}

    // Money, speed, accuracy, critical; a value outside the four stats computes nothing.
    void CalculateFinalStat(StatType stat);
    void CalculateAllFinalStats();

private:
    const Map_SO* SeatedCourt() const;
    // The court's and the card's factor for the stat, multiplied; sets the two perk marks.
    double PerkFactors(StatType stat);
    void CalculateFinalMoneyPerShot();
    void CalculateFinalSpeed();
    void CalculateFinalAccuracy();
    void CalculateFinalCriticalChance();

    Card_Player_SO* player;
};
