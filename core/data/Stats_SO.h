#pragma once

#include "core/data/ValueCells.h"

namespace engine {
class DataReader;
}

// The four shooting stats of a player (or summed boosts of a court). Income and XP are expected
// values per shot cycle; a critical shot counts as scored whatever the accuracy.
class Stats_SO {
public:
    // A record of factors in which every cell is the neutral 1 (a perk value record).
    struct NeutralFactors {};
    Stats_SO() = default;
    explicit Stats_SO(NeutralFactors) : moneyPerShot(1.0), speed(1.0f), accuracy(1.0f), criticalChance(1.0f) {}

    DoubleVariable moneyPerShot; // cash per basket
    FloatVariable speed;         // seconds per shot
    FloatVariable accuracy;      // fraction 0 to 1 of shots that score
    FloatVariable criticalChance; // fraction 0 to 1 of shots that are critical

    const DoubleVariable& MoneyPerShot() const { return moneyPerShot; }
    const FloatVariable& Speed() const { return speed; }
    const FloatVariable& Accuracy() const { return accuracy; }
    const FloatVariable& CriticalChance() const { return criticalChance; }

    // With the critical multiplier of the economy constants.
    double GetIncomePerSecond() const;
    double GetIncomePerMinute() const;
    double GetXpPerSecond() const;
    // With the critical multiplier given.
    double GetIncomePerSecond(double critMultiplier) const;
    double GetIncomePerMinute(double critMultiplier) const { return GetIncomePerSecond(critMultiplier) * 60; }
    double GetXpPerSecond(double critMultiplier) const;

    // Optional authored values {"moneyPerShot", "speed", "accuracy", "criticalChance"}; absent
    // members keep their value.
    void Load(const engine::DataReader& data);
};
