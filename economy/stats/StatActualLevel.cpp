#include "economy/stats/StatActualLevel.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/EconomyVariables_SO.h"

namespace StatActualLevel {

int Of(StatType stat, int level, int subLevel) {
    const auto& economy = EconomyVariables_SO::Instance();
    int perLevel = 0;
    switch (stat) {
    case StatType::MONEY_PER_BASKET: perLevel = MoneyPerShotSubLevelsPerLevel; break;
    case StatType::SPEED: perLevel = economy.speedSubLevelCountPerLevel; break;
    case StatType::ACCURACY: perLevel = economy.accuracySubLevelCountPerLevel; break;
    case StatType::CRITICAL: perLevel = economy.criticalSubLevelCountPerLevel; break;
    }
    return (level - 1) * perLevel + subLevel;
}

void Update(PlayerCard_StatLevels_SO& levels, StatType stat) {
    const IntVariable* level = levels.LevelOf(stat);
    if (!level) return;
    const int actual = Of(stat, level->Value(), levels.SubLevelOf(stat)->Value());
    switch (stat) {
    case StatType::MONEY_PER_BASKET: levels.MoneyPerShot_ActualLevel(actual); break;
    case StatType::SPEED: levels.Speed_ActualLevel(actual); break;
    case StatType::ACCURACY: levels.Accuracy_ActualLevel(actual); break;
    case StatType::CRITICAL: levels.Critical_ActualLevel(actual); break;
    }
}

} // namespace StatActualLevel
