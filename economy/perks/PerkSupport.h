#pragma once

#include "core/data/GameEnums.h"
#include "core/data/Stats_SO.h"
#include "core/text/StringParameter.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DataReader;
}

// What player and court perks share: their stat factors, their number texts and the shape of
// their descriptions.
namespace perks {

// The factor of a percent bonus: 1 + amount / 100, computed in single precision.
float PercentFactor(float amount);
// Multiplies (or, with divide, divides) the stat's cell of values by factor.
void ApplyFactor(Stats_SO& values, StatType stat, float factor, bool divide);
// Every cell back to the neutral 1.
void ResetToNeutral(Stats_SO& values);

// The shortest decimal text that reads back as the same float ("12.5", "20", "-5").
std::string ShortestText(float value);
std::string_view StatName(StatType stat);
std::string_view RarityName(Rarity rarity);
std::string_view BoosterTypeName(BoosterType type);

// The translation of key with its named parameters replaced, in capitals.
std::string UpperDescription(std::string_view key, const std::vector<StringParameter>& parameters);
// "BonusAmount" and "BonusType", which every perk description has.
std::vector<StringParameter> BonusParameters(float amount, StatType stat);

StatType ReadStat(const engine::DataReader& node);
Rarity ReadRarity(const engine::DataReader& node);
BoosterType ReadBoosterType(const engine::DataReader& node);

} // namespace perks
