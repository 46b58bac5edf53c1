#pragma once

#include "core/data/GameEnums.h"

class PlayerCard_StatLevels_SO;

// The running level of a stat: sub-levels counted from level 1, sub-level 1 (which is 1).
// Money per shot always has 25 sub-levels per level; the other stats take theirs from the economy
// constants. Every stat formula reads the stored result, so it is written whenever a level or
// sub-level changes.
namespace StatActualLevel {

inline constexpr int MoneyPerShotSubLevelsPerLevel = 25;

int Of(StatType stat, int level, int subLevel);
// Recomputes and stores the actual level of stat from the card's level cells; nothing for a value
// outside the four stats.
void Update(PlayerCard_StatLevels_SO& levels, StatType stat);

} // namespace StatActualLevel
