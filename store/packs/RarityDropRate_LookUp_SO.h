#pragma once

#include "store/packs/RarityDictionary.h"

#include <string>
#include <vector>

class IntVariable;

struct RarityDropRateField {
    int atValue = 0;
    RarityFloatDictionary dropRate;
};

// Rarity rates that follow a shared integer (the fame level): linear between the authored points,
// held at the last point above it. The points are sorted by atValue, at least two, strictly
// increasing, and all list the same rarities (checked at load).
class RarityDropRate_LookUp_SO {
public:
    std::string name;
    const IntVariable* controlVariable = nullptr;
    std::vector<RarityDropRateField> dropRates;

    // A new dictionary: the rates at the control value, each times ratio.
    RarityFloatDictionary getDropRate(float ratio) const;

    static float GetRatioBetween(float leftDistance, float rightDistance, float currentDistance, float leftValue,
                                 float rightValue) {
        return (currentDistance - leftDistance) / (rightDistance - leftDistance) * (rightValue - leftValue) + leftValue;
    }
};
