/*
 * Turns the seated player's stat levels and the cash total into the number of arrows on the badge.
 * SetPlayer checks at once and Tick repeats the check at an interval; both go through Check, which
 * hands the result of StepsCovered to the badge. StepsCovered compares the cash with Estimate for
 * each step size and stat.
 */
#include "ui/shell/hud/PlayerUpgradeNotificationController.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/EconomyVariables_SO.h"
#include "ui/shell/hud/UpgradeNotification.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::array kStatOrder = {StatType::MONEY_PER_BASKET, StatType::SPEED, StatType::ACCURACY, StatType::CRITICAL};

int ActualLevel(const Card_Player_SO& player, StatType stat) {
    const auto& levels = player.statLevelsSo;
    switch (stat) {
    case StatType::MONEY_PER_BASKET: return levels.MoneyPerShot_ActualLevel();
    case StatType::SPEED: return levels.Speed_ActualLevel();
    case StatType::ACCURACY: return levels.Accuracy_ActualLevel();
    case StatType::CRITICAL: return levels.Critical_ActualLevel();
    }
    return 0;
}

int SubLevelsPerLevel(StatType stat) {
    const auto& economy = EconomyVariables_SO::Instance();
    switch (stat) {
    case StatType::SPEED: return economy.speedSubLevelCountPerLevel;
    case StatType::ACCURACY: return economy.accuracySubLevelCountPerLevel;
    case StatType::CRITICAL: return economy.criticalSubLevelCountPerLevel;
    case StatType::MONEY_PER_BASKET: break;
    }
    return 25;
}

} // namespace

void PlayerUpgradeNotificationController::SetPlayer(Card_Player_SO* player) {
    // Setting the same player again changes nothing, so repeated calls neither restart the
    // interval nor force a check.
    if (player == _player) return;
    _player = player;
    if (UpgradeNotification* badge = upgradeNotification.Get()) badge->gameObject().SetActive(player != nullptr);
    if (player) {
        // The interval restarts here because the check below has just brought the badge up to
        // date.
        _upgradeNotificationCheckTime = 0;
        Check();
    }
}

void PlayerUpgradeNotificationController::Tick(float deltaTime) {
    _upgradeNotificationCheckTime += deltaTime;
    if (_upgradeNotificationCheckTime < _upgradeNotificationCheckFrequency) return;
    _upgradeNotificationCheckTime = 0;
    Check();
}

void PlayerUpgradeNotificationController::Check() {
    UpgradeNotification* badge = upgradeNotification.Get();
    if (!badge) return;
    // With no player the arrows are also reset, so none are left over from the last one.
    if (!_player) {
        badge->gameObject().SetActive(false);
        badge->SetArrows(0);
        return;
    }
    badge->SetArrows(StepsCovered(*_player, CurrencyManager_SO::Instance().TotalCashAmount()));
}

// The exponent and the factor in single precision, as the badge has always estimated them.
double PlayerUpgradeNotificationController::Estimate(const Card_Player_SO& player, StatType stat, int k) {
    // All k sub-levels are priced alike, at the growth reached at sub-level a + k, rather than
    // summed one by one.
    const auto& economy = EconomyVariables_SO::Instance();
    const double g = economy.upgradePriceGrowthMultiplier, b = economy.upgradeBasePrice;
    const double r = economy.upgradePriceRarityMultipliers[player.GetRarity()];
    const int a = ActualLevel(player, stat);
    if (stat == StatType::MONEY_PER_BASKET) return std::pow(g, k + a) * b * r * k;
    // Stats with fewer sub-levels per level grow faster per step. With 5 per level, perLevel is 5,
    // so k = 5 and a = 10 give an exponent of 75 and a factor of about 3.33; with 25 per level the
    // exponent is 15 and the factor, 0.67 before the limit, is raised to 1.
    const float perLevel = 25.0f / static_cast<float>(SubLevelsPerLevel(stat));
    const float exponent = static_cast<float>(k + a) * perLevel;
    const float factor = std::max(1.0f, perLevel / 1.5f);
    return std::pow(g, static_cast<double>(exponent)) * b * r * static_cast<double>(factor) * k;
}

int PlayerUpgradeNotificationController::StepsCovered(const Card_Player_SO& player, double cash) const {
    int steps = 0;
    // Counting stops at the first step that no stat covers, so the sizes should stay in ascending
    // order. Different stats may cover different steps: if speed covers 5 and only accuracy covers
    // 10, the result is still 2.
    for (const int k : _upgradeNotificationRequiredSubLevels) {
        const bool covered = std::any_of(kStatOrder.begin(), kStatOrder.end(), [&](StatType stat) {
            return player.GetStatUpgradeState(stat) == PlayerUpgradeAvailableState::Available && Estimate(player, stat, k) <= cash;
        });
        if (!covered) break;
        ++steps;
    }
    return std::clamp(steps, 0, 3);
}
