#include "economy/stats/PlayerFinalStatsCalculator.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"

#include <algorithm>

namespace {
constexpr float kMinSecondsPerShot = 0.5f;
constexpr float kMaxSecondsPerShot = 5.0f;
} // namespace

void PlayerFinalStatsCalculator::CalculateFinalStat(StatType stat) {
    switch (stat) {
    case StatType::MONEY_PER_BASKET: CalculateFinalMoneyPerShot(); break;
    case StatType::SPEED: CalculateFinalSpeed(); break;
    case StatType::ACCURACY: CalculateFinalAccuracy(); break;
    case StatType::CRITICAL: CalculateFinalCriticalChance(); break;
    }
}

void PlayerFinalStatsCalculator::CalculateAllFinalStats() {
    CalculateFinalMoneyPerShot();
    CalculateFinalSpeed();
    CalculateFinalAccuracy();
    CalculateFinalCriticalChance();
}

void PlayerFinalStatsCalculator::CalculateFinalMoneyPerShot() {
    // An unseated card (or a seat not linked to a court yet) earns at the plain rate.
    const Slot_SO* slot = player->Slot();
    const Map_SO* court = slot ? slot->Map() : nullptr;
    const double courtMultiplier = court ? static_cast<double>(court->CourtMultiplier()) : 1.0;
    player->finalStatValues.moneyPerShot.SetValue(courtMultiplier * player->currentStatValues.moneyPerShot.Value());
}

void PlayerFinalStatsCalculator::CalculateFinalSpeed() {
    // Twice the shot rate, i.e. half the seconds per shot.
    const float current = player->currentStatValues.speed.Value();
    player->finalStatValues.speed.SetValue(std::clamp(1.0f / (2.0f * (1.0f / current)), kMinSecondsPerShot, kMaxSecondsPerShot));
}

void PlayerFinalStatsCalculator::CalculateFinalAccuracy() {
    player->finalStatValues.accuracy.SetValue(player->currentStatValues.accuracy.Value() +
                                              player->playerOtherBoostStats.accuracyValueBoostAtFastShotMode);
}

void PlayerFinalStatsCalculator::CalculateFinalCriticalChance() {
    player->finalStatValues.criticalChance.SetValue(player->currentStatValues.criticalChance.Value());
}
