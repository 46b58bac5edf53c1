#include "economy/players/PlayerUpgradeCalculationManager.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/EconomyVariables_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

void PlayerUpgradeCalculationManager::Init() {
    engine::CallTrace::Mark("PlayerUpgradeCalculationManager::Init");
    OnDisable();
    subscriptions_.Add(EventManager::OnCalculatePlayerUpgradePrice, this, &PlayerUpgradeCalculationManager::CalculatePrice);
    subscriptions_.Add(UIEventManager::OnPlayerStarUp, this, &PlayerUpgradeCalculationManager::PlayerStarUp);
}

void PlayerUpgradeCalculationManager::OnDisable() {
    subscriptions_.Clear();
}

void PlayerUpgradeCalculationManager::PlayerStarUp(Card_Player_SO* player) { CalculatePrice(player, StatType::MONEY_PER_BASKET); }

double PlayerUpgradeCalculationManager::Calculate(int level, Rarity rarity) {
    const auto& economy = EconomyVariables_SO::Instance();
    return std::pow(economy.upgradePriceGrowthMultiplier, static_cast<double>(level)) * economy.upgradeBasePrice *
           static_cast<double>(economy.upgradePriceRarityMultipliers[rarity]);
}

double PlayerUpgradeCalculationManager::X10Price(int actualLevel, double cash, Rarity rarity) {
    double sum = 0;
    for (int i = 0; i < 10; ++i) {
        if (cash != 0 && sum >= cash) break;
        sum += Calculate(actualLevel + i, rarity);
    }
    return sum;
}

double PlayerUpgradeCalculationManager::MaxPrice(int actualLevel, int lastLevel, double cash, Rarity rarity) {
    const int limit = cash == 0 ? actualLevel + 1 : std::min(lastLevel, actualLevel + MaxStepsPerPress);
    double a = 0;
    for (int x = actualLevel; x < limit; ++x) {
        const double b = a + Calculate(x, rarity);
        if (cash != 0 && cash < b) {
            if (a == 0) a = b;
            break;
        }
        a = b;
    }
    return a;
}

void PlayerUpgradeCalculationManager::CalculatePrice(Card_Player_SO* player, StatType) {
    if (!player) {
        engine::Log::Error("PlayerUpgradeCalculationManager: a price request without a player ignored");
        return;
    }
    const Rarity rarity = player->GetRarity();
    const int actualLevel = player->StatLevelsSo().MoneyPerShot_ActualLevel();
    const double cash = CurrencyManager_SO::Instance().TotalCashAmount();
    const PlayerCard_StatLevels_SO& maxLevels = player->StatMaxLevelsSo();
    const int lastLevel = maxLevels.MoneyPerShotLevel().Value() * maxLevels.MoneyPerShotSubLevel().Value();

    PlayerCard_UpgradePrices_SO& prices = player->UpgradePricesSo();
    prices.X1Price = Calculate(actualLevel, rarity);
    prices.X10Price = X10Price(actualLevel, cash, rarity);
    prices.MaxPrice = MaxPrice(actualLevel, lastLevel, cash, rarity);
}
