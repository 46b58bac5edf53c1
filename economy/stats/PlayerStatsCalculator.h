#pragma once

#include "core/data/GameEnums.h"
#include "economy/stats/PlayerBoostedStatsCalculator.h"
#include "economy/stats/PlayerFinalStatsCalculator.h"

class Card_Player_SO;
class Stats_SO;

// The three stat layers of one player card, written into the card's own cells: current values
// (from the stat levels, rarity and star), final values (court multiplier, speed halving,
// fast-shot bonus) and boosted values (the court's running boosters). One per runtime player;
// creating it computes every layer.
class PlayerStatsCalculator {
public:
    explicit PlayerStatsCalculator(Card_Player_SO& player);

    // Current money per shot, speed, accuracy and critical chance, then all final and boosted values.
    void CalculateAllStatsValue();
    // The current value of one stat, then all final and boosted values. A value outside the four
    // stats recomputes no current value.
    void CalculateStatValue(StatType stat);
    // The final value of one stat, then all boosted values.
    void CalculateFinalStat(StatType stat);
    void CalculateAllFinalStats() { finalStatsCalculator.CalculateAllFinalStats(); }
    void CalculateAllBoostedStats() { boostedStatsCalculator.CalculateAllBoostedStats(); }

    void SetMapBoosterPlayerStats(Stats_SO* stats) { boostedStatsCalculator.SetMapBoosterPlayerStats(stats); }

private:
    void CalculateMoneyPerShot();
    void CalculateSpeed();
    void CalculateAccuracy();
    void CalculateCriticalChance();

    Card_Player_SO* player;
    PlayerFinalStatsCalculator finalStatsCalculator;
    PlayerBoostedStatsCalculator boostedStatsCalculator;
};
