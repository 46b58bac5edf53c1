#include "economy/courts/MapUpgradeManager.h"

#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "economy/courts/CourtUpgradeMath.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Log.h"

#include <string>

void MapUpgradeManager::Init() {
    engine::CallTrace::Mark("MapUpgradeManager::Init");
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnUpgradeMap, this, &MapUpgradeManager::Upgrade);
}

void MapUpgradeManager::OnDisable() { subscriptions_.Clear(); }

void MapUpgradeManager::Upgrade(Map_SO* court, MapUpgradeType kind) {
    if (!courts::IsCourtPart(kind)) {
        engine::Log::Warning("MapUpgradeManager: court part " + std::to_string(static_cast<int>(kind)) + " ignored");
        return;
    }
    if (!court) {
        engine::Log::Error("MapUpgradeManager: an upgrade request without a court ignored");
        return;
    }
    EventManager::CalculateMapUpgradeLevelUp(court, kind);
    EventManager::CalculateMapUpgradeValue(court, kind);
    EventManager::CalculateMapUpgradePrice(court, kind);
    SaveManager::SaveMapData(false);
    SaveManager::SaveCurrencyData(true);
}
