/*
 * Finds the two neighbouring points for the control value, interpolates each rarity's rate between
 * them and scales the result.
 */
#include "store/packs/RarityDropRate_LookUp_SO.h"

#include "core/data/ValueCells.h"

#include <algorithm>

RarityFloatDictionary RarityDropRate_LookUp_SO::getDropRate(float ratio) const {
    RarityFloatDictionary result;
    if (dropRates.empty()) return result;
    // Without a control variable the value counts as 0.
    const int c = controlVariable ? controlVariable->Value() : 0;
    const RarityDropRateField* lower = &dropRates[0];
    const RarityDropRateField* upper = &dropRates[0];
    // Stops at the first point at or above c; beyond the last point the pair stays the last two.
    for (std::size_t i = 1; i < dropRates.size(); ++i) {
        lower = &dropRates[i - 1];
        upper = &dropRates[i];
        if (dropRates[i].atValue >= c) break;
    }
    // With points at 1 and 5 and rates 10 and 30, c = 3 gives 2 / 4 * 20 + 10 = 20, while c = 9 is
    // cut to 5 and gives 30.
    const int a = std::min(upper->atValue, c);
    for (const auto& [rarity, lowerRate] : lower->dropRate) {
        const float* upperRate = upper->dropRate.Find(rarity);
        // A single point (load refuses it for the catalogue) holds its own rates.
        const float rate = upperRate && upper->atValue != lower->atValue
                               ? GetRatioBetween(static_cast<float>(lower->atValue), static_cast<float>(upper->atValue),
                                                 static_cast<float>(a), lowerRate, *upperRate)
                               : lowerRate;
        result.entries.emplace_back(rarity, rate * ratio);
    }
    return result;
}
