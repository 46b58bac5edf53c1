#pragma once

#include "core/data/GameEnums.h"
#include "engine/services/FixedText.h"

#include <string_view>

// The member names that analytics reports carry, and the text type their names are built in.
namespace analytics_names {

// Event names are put together from parts on every report, in place.
using EventName = engine::FixedText<192>;

std::string_view RewardedTypeName(RewardedType type);       // "DoubleOfflineEarnings"; "" outside the enumeration
std::string_view BoosterCategoryName(BoosterCategory category); // "NA", "Global", "Map", "Player"
std::string_view RarityName(Rarity rarity);                 // "COMMON" ... "LEGENDARY"

// The text without its spaces, into out.
void AppendWithoutSpaces(EventName& out, std::string_view text);

} // namespace analytics_names
