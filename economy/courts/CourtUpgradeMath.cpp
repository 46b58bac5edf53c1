#include "economy/courts/CourtUpgradeMath.h"

#include <algorithm>
#include <cmath>

namespace courts {

bool IsCourtPart(MapUpgradeType part) {
    return part == MapUpgradeType::FLOOR || part == MapUpgradeType::SPECTATOR || part == MapUpgradeType::HOOP;
}

std::string_view CourtPartName(MapUpgradeType part) {
    switch (part) {
    case MapUpgradeType::FLOOR: return "FLOOR";
    case MapUpgradeType::SPECTATOR: return "SPECTATOR";
    case MapUpgradeType::HOOP: return "HOOP";
    }
    return "";
}

int HighestLevel(const SubLevelTable& table) { return static_cast<int>(table.size()); }

int SubLevelsOf(const SubLevelTable& table, int level) {
    const auto it = table.find(level);
    return it == table.end() ? 0 : it->second;
}

int GetTotalCourtSubLevel(int level, int subLevel, const SubLevelTable& table) {
    const int n = HighestLevel(table);
    const int L = std::max(level, 1);
    int below = 0;
    for (int key = 1; key <= n - 1; ++key) {
        if (key == L) return subLevel + below;
        below += SubLevelsOf(table, key);
    }
    return below;
}

double UpgradePrice(int totalSubLevel, int courtIndex) {
    return std::pow(1.1, static_cast<double>(totalSubLevel)) * 100.0 * (std::pow(20.0, static_cast<double>(courtIndex)) + 1.0);
}

double UpgradeStepsEstimate(int steps, int totalSubLevel, int courtIndex) {
    return std::pow(1.1, static_cast<double>(steps + totalSubLevel)) * 100.0 *
           (std::pow(20.0, static_cast<double>(courtIndex)) + 1.0) * static_cast<double>(steps);
}

float CurrentUpgradeValue(double baseValue, int level, int subLevel) {
    const float bracket = static_cast<float>(subLevel) * 0.1f + static_cast<float>(level) * 10.0f;
    return static_cast<float>((baseValue + static_cast<double>(bracket)) * 0.1);
}

int CourtLevel(int floorLevel, int spectatorLevel, int hoopLevel) {
    const int level = (floorLevel + spectatorLevel + hoopLevel) / 3;
    return level == 0 ? 1 : level;
}

} // namespace courts
