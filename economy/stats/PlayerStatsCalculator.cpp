#include "economy/stats/PlayerStatsCalculator.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/EconomyVariables_SO.h"

PlayerStatsCalculator::PlayerStatsCalculator(Card_Player_SO& player)
    : player(&player), finalStatsCalculator(player), boostedStatsCalculator(player) {
    CalculateAllStatsValue();
}

void PlayerStatsCalculator::CalculateAllStatsValue() {
    CalculateMoneyPerShot();
    CalculateSpeed();
    CalculateAccuracy();
    CalculateCriticalChance();
    CalculateAllFinalStats();
    CalculateAllBoostedStats();
}

void PlayerStatsCalculator::CalculateStatValue(StatType stat) {
    switch (stat) {
    case StatType::MONEY_PER_BASKET: CalculateMoneyPerShot(); break;
    case StatType::SPEED: CalculateSpeed(); break;
    case StatType::ACCURACY: CalculateAccuracy(); break;
    case StatType::CRITICAL: CalculateCriticalChance(); break;
    }
    CalculateAllFinalStats();
    CalculateAllBoostedStats();
}

void PlayerStatsCalculator::CalculateFinalStat(StatType stat) {
    finalStatsCalculator.CalculateFinalStat(stat);
    CalculateAllBoostedStats();
}

// Double precision throughout; the rarity entry is a float and the star level counts as a float.
void PlayerStatsCalculator::CalculateMoneyPerShot() {
    const auto& economy = EconomyVariables_SO::Instance();
    const double base = economy.baseMoneyPerShotValue;
    const int actualLevel = player->statLevelsSo.MoneyPerShot_ActualLevel();
    const int level = player->statLevelsSo.moneyPerShot_Level.Value();
    const double rarity = economy.mpsValueRarityMultipliers[player->rarity];
    const double star = static_cast<float>(player->IncomeMultiplier());
    player->currentStatValues.moneyPerShot.SetValue(
        (base * actualLevel + base * (level - 1) * economy.moneyPerShotValueGrowthRateByLevel) * rarity * star);
}

// The shot rate (1 / seconds) grows linearly from the base rate at actual level 1 to the rate of
// maxSpeedVal at actual level 10 n. Single precision; 10 n - 1 in integers.
void PlayerStatsCalculator::CalculateSpeed() {
    const auto& economy = EconomyVariables_SO::Instance();
    const int steps = economy.speedSubLevelCountPerLevel * 10 - 1;
    const int actualLevel = player->statLevelsSo.Speed_ActualLevel();
    const float baseRate = 1.0f / economy.baseSpeedValue;
    const float rateStep = (1.0f / economy.maxSpeedVal - baseRate) / static_cast<float>(steps);
    player->currentStatValues.speed.SetValue(1.0f / (baseRate + rateStep * static_cast<float>(actualLevel - 1)));
}

// The rarity entry is added to the base. Single precision.
void PlayerStatsCalculator::CalculateAccuracy() {
    const auto& economy = EconomyVariables_SO::Instance();
    const int steps = economy.accuracySubLevelCountPerLevel * 10 - 1;
    const int actualLevel = player->statLevelsSo.Accuracy_ActualLevel();
    const float rarity = economy.accuracyValueRarityMultiplier[player->rarity];
    player->currentStatValues.accuracy.SetValue((economy.baseAccuracyValue + rarity) +
                                                (economy.maxAccuracyIncrease / static_cast<float>(steps)) * static_cast<float>(actualLevel - 1));
}

// The rarity entry multiplies the base; the steps are 10 n and start counting at actual level 0,
// so level 1 is already one step above the base. Single precision.
void PlayerStatsCalculator::CalculateCriticalChance() {
    const auto& economy = EconomyVariables_SO::Instance();
    const int steps = economy.criticalSubLevelCountPerLevel * 10;
    const int actualLevel = player->statLevelsSo.Critical_ActualLevel();
    const float rarity = economy.criticalValueRarityMultiplier[player->rarity];
    player->currentStatValues.criticalChance.SetValue(economy.baseCriticalValue * rarity +
                                                      (economy.maxCriticalIncrease / static_cast<float>(steps)) * static_cast<float>(actualLevel));
}
