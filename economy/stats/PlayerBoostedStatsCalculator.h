#pragma once

#include "core/data/GameEnums.h"

class Card_Player_SO;
class Stats_SO;

// Boosted stat values of a card: its final values with the summed stat boosts of the boosters
// running on its court. Also sets the card's HasBoosterBoost flags.
class PlayerBoostedStatsCalculator {
public:
    explicit PlayerBoostedStatsCalculator(Card_Player_SO& player) : player(&player) {}

    // Money, speed, accuracy, critical.
    void CalculateAllBoostedStats();

    // The seated court's booster stats; stays bound after the card leaves the seat. Without any,
    // every boost is neutral (0 for an added stat, 1 for a multiplied one).
    void SetMapBoosterPlayerStats(Stats_SO* stats) { mapBoosterPlayerStats = stats; }

private:
    void CalculateBoostedMoneyPerShot();
    void CalculateBoostedSpeed();
    void CalculateBoostedAccuracy();
    void CalculateBoostedCriticalChance();

    Card_Player_SO* player;
    Stats_SO* mapBoosterPlayerStats = nullptr;
};
