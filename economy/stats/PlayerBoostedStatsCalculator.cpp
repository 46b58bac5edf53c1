#include "economy/stats/PlayerBoostedStatsCalculator.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"

#include <algorithm>

namespace {
constexpr float kMinSecondsPerShot = 0.5f;
constexpr float kMaxSecondsPerShot = 5.0f;

BoosterStatBoostType BoostTypeOf(StatType stat) { return GameContstansHolder_SO::Instance().boosterStatBoostTypes[stat]; }

template <typename T>
T NeutralBoost(BoosterStatBoostType type) {
    return type == BoosterStatBoostType::Add ? T(0) : T(1);
}

template <typename T>
T ApplyBoost(BoosterStatBoostType type, T final, T boost) {
    return type == BoosterStatBoostType::Add ? final + boost : final * boost;
}

template <typename T>
bool IsBoosted(BoosterStatBoostType type, T boost) {
    return type == BoosterStatBoostType::Add ? boost > T(0) : boost > T(1);
}

std::size_t FlagIndex(StatType stat) { return static_cast<std::size_t>(stat); }
} // namespace

void PlayerBoostedStatsCalculator::CalculateAllBoostedStats() {
    CalculateBoostedMoneyPerShot();
    CalculateBoostedSpeed();
    CalculateBoostedAccuracy();
    CalculateBoostedCriticalChance();
}

void PlayerBoostedStatsCalculator::CalculateBoostedMoneyPerShot() {
    const auto type = BoostTypeOf(StatType::MONEY_PER_BASKET);
    const double boost = mapBoosterPlayerStats ? mapBoosterPlayerStats->moneyPerShot.Value() : NeutralBoost<double>(type);
    player->boostedStatValues.moneyPerShot.SetValue(ApplyBoost(type, player->finalStatValues.moneyPerShot.Value(), boost));
    player->HasBoosterBoost[FlagIndex(StatType::MONEY_PER_BASKET)] = IsBoosted(type, boost);
}

void PlayerBoostedStatsCalculator::CalculateBoostedSpeed() {
    // Whatever the boost kind, the booster adds `boost` times the current shot rate to the final rate.
    const auto type = BoostTypeOf(StatType::SPEED);
    const float boost = mapBoosterPlayerStats ? mapBoosterPlayerStats->speed.Value() : NeutralBoost<float>(type);
    const float current = player->currentStatValues.speed.Value();
    const float final = player->finalStatValues.speed.Value();
    player->boostedStatValues.speed.SetValue(
        std::clamp(1.0f / (boost * (1.0f / current) + 1.0f / final), kMinSecondsPerShot, kMaxSecondsPerShot));
    player->HasBoosterBoost[FlagIndex(StatType::SPEED)] = boost > 0.0f;
}

void PlayerBoostedStatsCalculator::CalculateBoostedAccuracy() {
    const auto type = BoostTypeOf(StatType::ACCURACY);
    const float boost = mapBoosterPlayerStats ? mapBoosterPlayerStats->accuracy.Value() : NeutralBoost<float>(type);
    player->boostedStatValues.accuracy.SetValue(std::clamp(ApplyBoost(type, player->finalStatValues.accuracy.Value(), boost), 0.0f, 1.0f));
    player->HasBoosterBoost[FlagIndex(StatType::ACCURACY)] = IsBoosted(type, boost);
}

void PlayerBoostedStatsCalculator::CalculateBoostedCriticalChance() {
    const auto type = BoostTypeOf(StatType::CRITICAL);
    const float boost = mapBoosterPlayerStats ? mapBoosterPlayerStats->criticalChance.Value() : NeutralBoost<float>(type);
    player->boostedStatValues.criticalChance.SetValue(
        std::clamp(ApplyBoost(type, player->finalStatValues.criticalChance.Value(), boost), 0.0f, 1.0f));
    player->HasBoosterBoost[FlagIndex(StatType::CRITICAL)] = IsBoosted(type, boost);
}
