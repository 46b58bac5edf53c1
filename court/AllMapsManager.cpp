#include "court/AllMapsManager.h"

#include "core/data/AllMaps_SO.h"
#include "core/data/EconomyVariables_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "economy/courts/MapManager.h"
#include "engine/core/CallTrace.h"

AllMapsManager::AllMapsManager() = default;

AllMapsManager::~AllMapsManager() { OnDisable(); }

void AllMapsManager::InitWhenRemoteConfigIsDone(ReferenceManager& refs) {
    referenceManager = &refs;
    engine::CallTrace::Mark("AllMapsManager::InitWhenRemoteConfigIsDone");
    SetAllMapsFromRemote();
    SetMapValuesByPosition();
}

// Prices, multiplier ranges and unlock levels belong to a court's position in the court order.
void AllMapsManager::SetMapValuesByPosition() {
    const auto& economy = EconomyVariables_SO::Instance();
    const auto& courts = AllMaps_SO::Instance().Map_SOs();
    for (std::size_t i = 0; i < courts.size(); ++i) {
        Map_SO& court = *courts[i];
        court.Index(static_cast<int>(i));
        if (i < economy.mapUnlockPrices.size()) court.price = economy.mapUnlockPrices[i];
        if (i < economy.mapMultipliersMinMaxValues.size()) {
            court.MapMultiplierInitValue(economy.mapMultipliersMinMaxValues[i].minVal);
            court.MapMultiplierMaxValue(economy.mapMultipliersMinMaxValues[i].maxVal);
        }
        if (i < economy.mapUnlockLevels.size()) court.requiredLevelToUnlock = economy.mapUnlockLevels[i];
    }
}

// The first session takes the court order from remote configuration; later sessions keep the
// order saved then.
void AllMapsManager::SetAllMapsFromRemote() {
    auto& maps = AllMaps_SO::Instance();
    if (SaveManager::SessionCount() > 1)
        maps.SetMapOrderFromLoadedData();
    else
        maps.SetMapOrderFromRemoteConfig();
}

void AllMapsManager::Init() {
    engine::CallTrace::Mark("AllMapsManager::Init");
    activeMapManager = nullptr;
    mapManagers.clear();
    if (referenceManager)
        for (Map_SO* court : AllMaps_SO::Instance().Map_SOs())
            if (court) mapManagers.push_back(std::make_unique<MapManager>(*referenceManager, *court));
    OnDisable();
    EventManager::OnGetActiveMap.Subscribe(this, &AllMapsManager::GetActiveMap);
    EventManager::OnUnlockMap.Subscribe(this, &AllMapsManager::UnlockMap);
}

void AllMapsManager::OnDisable() {
    EventManager::OnGetActiveMap.Unsubscribe(this, &AllMapsManager::GetActiveMap);
    EventManager::OnUnlockMap.Unsubscribe(this, &AllMapsManager::UnlockMap);
}

void AllMapsManager::SelectMap(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= mapManagers.size()) return;
    MapManager* next = mapManagers[static_cast<std::size_t>(index)].get();
    if (activeMapManager && activeMapManager != next) activeMapManager->MapDeselected();
    activeMapManager = next;
    activeMapManager->MapSelected();
}

Map_SO* AllMapsManager::GetActiveMap() const { return activeMapManager ? &activeMapManager->Map() : nullptr; }

MapManager* AllMapsManager::ManagerOfSlot(int slotId) const {
    for (const auto& manager : mapManagers)
        if (manager->IsThisSlotInThisMap(slotId)) return manager.get();
    return nullptr;
}

Stats_SO* AllMapsManager::GetMapBoosterPlayerStatsBySlotId(int slotId) const {
    MapManager* manager = ManagerOfSlot(slotId);
    return manager ? &manager->Map().boosterPlayerStats : nullptr;
}

Stats_SO* AllMapsManager::GetMapPassiveAbilityStatsBySlotId(int slotId) const {
    MapManager* manager = ManagerOfSlot(slotId);
    return manager ? &manager->Map().passiveAbilityStatValues : nullptr;
}

void AllMapsManager::UnlockMap(int mapId) {
    for (const auto& manager : mapManagers)
        if (manager->Map().Id() == mapId) {
            manager->UnlockMap();
            return;
        }
}
void AllMapsManager::SetLastActiveTimeForActiveMap() { engine::CallTrace::Mark("AllMapsManager::SetLastActiveTimeForActiveMap"); }
void AllMapsManager::SetLastActiveMapId() { engine::CallTrace::Mark("AllMapsManager::SetLastActiveMapId"); }
