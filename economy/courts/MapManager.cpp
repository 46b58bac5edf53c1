#include "economy/courts/MapManager.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "core/text/VDebug.h"
#include "economy/courts/MapSlotsManager.h"
#include "economy/perks/MapPassiveAbilityController.h"
#include "economy/requirements/RequirementsManager.h"

MapManager::MapManager(ReferenceManager& refs, Map_SO& court)
    : referenceManager(&refs), map(&court), mapSlotsManager(std::make_unique<MapSlotsManager>(refs, court.slots)) {
    EventManager::CalculateMapUpgradeValue(map, MapUpgradeType::FLOOR);
    EventManager::CalculateMapUpgradeValue(map, MapUpgradeType::SPECTATOR);
    EventManager::CalculateMapUpgradeValue(map, MapUpgradeType::HOOP);
    ClearBoosterStats();
    passiveAbilityController = std::make_unique<MapPassiveAbilityController>(map);
}

MapManager::~MapManager() = default;

void MapManager::ClearBoosterStats() {
    const auto& kinds = GameContstansHolder_SO::Instance().BoosterStatBoostTypes();
    auto neutral = [&](StatType stat) { return kinds[stat] == BoosterStatBoostType::Add ? 0.0 : 1.0; };
    Stats_SO& stats = map->boosterPlayerStats;
    stats.accuracy.SetValue(static_cast<float>(neutral(StatType::ACCURACY)));
    stats.criticalChance.SetValue(static_cast<float>(neutral(StatType::CRITICAL)));
    stats.moneyPerShot.SetValue(neutral(StatType::MONEY_PER_BASKET));
    stats.speed.SetValue(static_cast<float>(neutral(StatType::SPEED)));
}

void MapManager::MapSelected() { mapSlotsManager->MapSelected(); }
void MapManager::MapDeselected() { mapSlotsManager->MapDeselected(); }

bool MapManager::UnlockMap() {
    auto& currency = CurrencyManager_SO::Instance();
    if (map->isUnlocked) {
        VDebug::LogWarning(map->courtName + " is already unlocked", true);
        return false;
    }
    if (!referenceManager->RequirementsManager().IsCourtUnlockable(map->Index()) || currency.TotalCashAmount() < map->price) {
        VDebug::LogWarning(map->courtName + " cannot be unlocked yet", true);
        return false;
    }
    currency.SpendCash(map->price);
    map->isUnlocked = true;
    EventManager::MapUnlocked(map->Id());
    SaveManager::SaveMapData(false);
    SaveManager::SaveCurrencyData(true);
    VDebug::Log(map->courtName + " unlocked");
    return true;
}

bool MapManager::IsThisSlotInThisMap(int slotId) const {
    for (const Slot_SO* slot : map->slots)
        if (slot && slot->Id() == slotId) return true;
    return false;
}
