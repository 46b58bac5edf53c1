#pragma once

#include "core/data/GameEnums.h"

// Card counts inside one star step, from the cumulative table cardsNeededForNextStar (row s: the
// cards owned in all to reach star s + 1). A star past the table counts as its last row.
namespace cardcounts {
// The owned cards counted from the start of the star's step.
int GetRelativeCardCountFromTotalCardCount(Rarity rarity, int star, int total);
int GetTotalCardCountFromRelativeCardCount(Rarity rarity, int star, int relative);
// The cards the star's step holds; a repeated last row still shows its count.
int GetRelativeRequiredCardCountAtStar(Rarity rarity, int star);
} // namespace cardcounts
