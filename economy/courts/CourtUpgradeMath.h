#pragma once

#include "core/data/GameEnums.h"

#include <array>
#include <map>
#include <string_view>

// The arithmetic of court part upgrades (and the total sub-level count of the economy queries).
// Pure functions over the sub-level table `courtMaxLevelSubLevels` (level k -> sub-levels of
// level k, keys 1..n without gaps, checked when the constants load).
namespace courts {

using SubLevelTable = std::map<int, int>;

// FLOOR, SPECTATOR and HOOP.
inline constexpr std::array<MapUpgradeType, 3> kCourtParts = {MapUpgradeType::FLOOR, MapUpgradeType::SPECTATOR, MapUpgradeType::HOOP};

// True for FLOOR, SPECTATOR and HOOP only.
bool IsCourtPart(MapUpgradeType part);
// The member name "FLOOR", "SPECTATOR" or "HOOP"; "" for any other value.
std::string_view CourtPartName(MapUpgradeType part);

// n: the highest court-part level, the entry count of the table.
int HighestLevel(const SubLevelTable& table);
// The sub-level count of a level; 0 when the table has no such key.
int SubLevelsOf(const SubLevelTable& table, int level);

// With L = max(level, 1), the sub-levels of the levels below L plus subLevel; when
// L >= n, the sub-levels of the levels 1 to n - 1 WITHOUT subLevel (so every
// upgrade of the top level counts the same T).
int GetTotalCourtSubLevel(int level, int subLevel, const SubLevelTable& table);

// The price of a part's next sub-level: 1.1^T x 100 x (20^index + 1), in double precision with
// real powers, T the part's total sub-level and index the court's position in the court order.
double UpgradePrice(int totalSubLevel, int courtIndex);

// The badge estimate of buying `steps` more sub-levels: 1.1^(steps + T) x 100 x (20^index + 1) x steps.
double UpgradeStepsEstimate(int steps, int totalSubLevel, int courtIndex);

// A part's current value: (base + (S x 0.1 + L x 10)) x 0.1, the bracket in single precision,
// the rest in double, stored as a float.
float CurrentUpgradeValue(double baseValue, int level, int subLevel);

// The court level: (floor + spectator + hoop level) / 3 in integer division, or 1 when that is 0.
int CourtLevel(int floorLevel, int spectatorLevel, int hoopLevel);

} // namespace courts
