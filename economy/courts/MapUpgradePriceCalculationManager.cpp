#include "economy/courts/MapUpgradePriceCalculationManager.h"

#include "core/data/AllMaps_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "economy/courts/CourtUpgradeMath.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace {

// UpgradeNotificationType::CourtUpgradeButton; the enumeration is named by the cards
// UI, above the economy, and only declared in the UI hub.
constexpr UpgradeNotificationType kCourtUpgradeButton = static_cast<UpgradeNotificationType>(2);

// The order in which the badge counts the parts.
constexpr MapUpgradeType kBadgeOrder[] = {MapUpgradeType::HOOP, MapUpgradeType::SPECTATOR, MapUpgradeType::FLOOR};

// The shown court (CalculatorHelper_SO::GetActiveMap: the court of the shown court
// manager, whose registry answers EventManager::GetActiveMap); none while no court registry serves it.
Map_SO* ShownCourt() {
    if (!EventManager::OnGetActiveMap.HasSubscribers()) return nullptr;
    return EventManager::GetActiveMap();
}

int TotalSubLevel(const Map_SO& court, MapUpgradeType kind) {
    return courts::GetTotalCourtSubLevel(court.upgradeLevels.GetLevelByUpgradeType(kind)->Value(),
                                         court.upgradeLevels.GetSubLevelByUpgradeType(kind)->Value(),
                                         GameContstansHolder_SO::Instance().CourtMaxLevelSubLevels());
}

} // namespace

void MapUpgradePriceCalculationManager::Init(ReferenceManager&) { Init(AllMaps_SO::Instance().Map_SOs()); }

void MapUpgradePriceCalculationManager::Init(const std::vector<Map_SO*>& courts) {
    engine::CallTrace::Mark("MapUpgradePriceCalculationManager::Init");
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnCalculateMapUpgradePrice, this, &MapUpgradePriceCalculationManager::CalculatePrice);
    for (Map_SO* court : courts) {
        if (!court) continue;
        CalculatePrice(court, MapUpgradeType::FLOOR);
        CalculatePrice(court, MapUpgradeType::HOOP);
        CalculatePrice(court, MapUpgradeType::SPECTATOR);
    }
}

void MapUpgradePriceCalculationManager::OnDisable() {
    subscriptions_.Clear();
}

void MapUpgradePriceCalculationManager::CalculatePrice(Map_SO* court, MapUpgradeType kind) {
    if (!court || !courts::IsCourtPart(kind)) {
        engine::Log::Error("MapUpgradePriceCalculationManager: price of court part " + std::to_string(static_cast<int>(kind)) +
                           (court ? "" : " without a court") + " ignored");
        return;
    }
    const double price = courts::UpgradePrice(TotalSubLevel(*court, kind), court->index);
    auto& prices = court->upgradePrices;
    switch (kind) {
    case MapUpgradeType::FLOOR: prices.floorUpgradePrice.SetValue(price); break;
    case MapUpgradeType::SPECTATOR: prices.spectatorUpgradePrice.SetValue(price); break;
    case MapUpgradeType::HOOP: prices.hoopUpgradePrice.SetValue(price); break;
    }
}

int MapUpgradePriceCalculationManager::UpgradeBadge(const Map_SO& court, double cash) {
    int steps = 0;
    for (const MapUpgradeType kind : kBadgeOrder) {
        if (court.GetStatUpgradeState(kind) != MapUpgradeAvailableState::Available) continue;
        const int total = TotalSubLevel(court, kind);
        for (const int s : UpgradeNotificationRequiredSubLevels) {
            if (!(courts::UpgradeStepsEstimate(s, total, court.index) <= cash)) break;
            ++steps;
        }
    }
    return std::clamp(steps / 3, 0, 3);
}

void MapUpgradePriceCalculationManager::CheckUpgradeNotification(float deltaTime) {
    engine::CallTrace::Mark("MapUpgradePriceCalculationManager::CheckUpgradeNotification");
    _upgradeNotificationCheckTime += deltaTime;
    if (_upgradeNotificationCheckTime < UpgradeNotificationCheckFrequency) return;
    _upgradeNotificationCheckTime = 0;

    const Map_SO* court = ShownCourt();
    if (!court) return;
    UIEventManager::ShowUpgradeNotification(kCourtUpgradeButton, UpgradeBadge(*court, CurrencyManager_SO::Instance().TotalCashAmount()));
}
