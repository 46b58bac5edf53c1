#include "economy/stats/PlayerFinalStatsCalculator.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kMinSecondsPerShot = 0.5f;
constexpr float kMaxSecondsPerShot = 5.0f;

std::size_t FlagIndex(StatType stat) { return static_cast<std::size_t>(stat); }
bool IsNeutral(double factor) { return std::abs(factor - 1.0) < 1e-6; }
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

// The court the card sits on, read at every computation: a card that left its seat has none, so it
// loses that court's multiplier and perk factors at its next computation.
const Map_SO* PlayerFinalStatsCalculator::SeatedCourt() const {
    const Slot_SO* slot = player->Slot();
    return slot ? slot->Map() : nullptr;
}

double PlayerFinalStatsCalculator::PerkFactors(StatType stat) {
    const Map_SO* court = SeatedCourt();
    const auto cell = [stat](const Stats_SO& values) -> double {
        switch (stat) {
        case StatType::MONEY_PER_BASKET: return values.moneyPerShot.Value();
        case StatType::SPEED: return values.speed.Value();
        case StatType::ACCURACY: return values.accuracy.Value();
        case StatType::CRITICAL: return values.criticalChance.Value();
        }
        return 1.0;
    };
    const double courtFactor = court ? cell(court->passiveAbilityStatValues) : 1.0;
    const double ownFactor = cell(player->passiveAbilityStatValues);
    player->HasMapPassiveAbility[FlagIndex(stat)] = !IsNeutral(courtFactor);
    player->HasPlayerPassiveAbility[FlagIndex(stat)] = !IsNeutral(ownFactor);
    return courtFactor * ownFactor;
}

void PlayerFinalStatsCalculator::CalculateFinalMoneyPerShot() {
    // An unseated card (or a seat not linked to a court yet) earns at the plain rate.
    const Map_SO* court = SeatedCourt();
    const double courtMultiplier = court ? static_cast<double>(court->CourtMultiplier()) : 1.0;
    player->finalStatValues.moneyPerShot.SetValue(courtMultiplier * player->currentStatValues.moneyPerShot.Value() *
                                                  PerkFactors(StatType::MONEY_PER_BASKET));
}

void PlayerFinalStatsCalculator::CalculateFinalSpeed() {
    // Twice the shot rate, i.e. half the seconds per shot. The cell holds seconds, so a speed perk
    // (a factor on how fast the card shoots) divides them.
    const float current = player->currentStatValues.speed.Value();
    const float perk = static_cast<float>(PerkFactors(StatType::SPEED));
    player->finalStatValues.speed.SetValue(
        std::clamp(1.0f / (2.0f * (1.0f / current)) / perk, kMinSecondsPerShot, kMaxSecondsPerShot));
}

void PlayerFinalStatsCalculator::CalculateFinalAccuracy() {
    const float perk = static_cast<float>(PerkFactors(StatType::ACCURACY));
    player->finalStatValues.accuracy.SetValue(
        (player->currentStatValues.accuracy.Value() + player->playerOtherBoostStats.accuracyValueBoostAtFastShotMode) * perk);
}

void PlayerFinalStatsCalculator::CalculateFinalCriticalChance() {
    const float perk = static_cast<float>(PerkFactors(StatType::CRITICAL));
    player->finalStatValues.criticalChance.SetValue(player->currentStatValues.criticalChance.Value() * perk);
}
