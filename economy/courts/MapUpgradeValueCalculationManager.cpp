#include "economy/courts/MapUpgradeValueCalculationManager.h"

#include "core/data/AllMaps_SO.h"
#include "core/events/EventManager.h"
#include "economy/courts/CourtUpgradeMath.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Log.h"

#include <string>

void MapUpgradeValueCalculationManager::Init() { Init(AllMaps_SO::Instance().Map_SOs()); }

void MapUpgradeValueCalculationManager::Init(const std::vector<Map_SO*>& courts) {
    engine::CallTrace::Mark("MapUpgradeValueCalculationManager::Init");
    mapFinalUpgradesCalculator = MapFinalUpgradesCalculator{};
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnCalculateMapUpgradeValue, this, &MapUpgradeValueCalculationManager::CalculateStatValue);
    for (Map_SO* court : courts) {
        if (!court) continue;
        for (const MapUpgradeType kind : courts::kCourtParts) CalculateStatValue(court, kind);
    }
}

void MapUpgradeValueCalculationManager::OnDisable() {
    subscriptions_.Clear();
}

void MapUpgradeValueCalculationManager::CalculateStatValue(Map_SO* court, MapUpgradeType kind) {
    if (!court || !courts::IsCourtPart(kind)) {
        engine::Log::Error("MapUpgradeValueCalculationManager: value of court part " + std::to_string(static_cast<int>(kind)) +
                           (court ? "" : " without a court") + " ignored");
        return;
    }
    const auto& bases = court->baseUpgradeValues;
    const Map_StatValues_SO& base = kind == MapUpgradeType::FLOOR       ? bases.Floor_UpgradeBaseValues()
                                    : kind == MapUpgradeType::SPECTATOR ? bases.Spectator_UpgradeBaseValues()
                                                                        : bases.Hoop_UpgradeBaseValues();
    const float value = courts::CurrentUpgradeValue(base.BaseValue(), court->upgradeLevels.GetLevelByUpgradeType(kind)->Value(),
                                                    court->upgradeLevels.GetSubLevelByUpgradeType(kind)->Value());
    auto& current = court->currentUpgradeValues;
    switch (kind) {
    case MapUpgradeType::FLOOR: current.floor.SetValue(value); break;
    case MapUpgradeType::SPECTATOR: current.spectator.SetValue(value); break;
    case MapUpgradeType::HOOP: current.hoop.SetValue(value); break;
    }
    mapFinalUpgradesCalculator.CalculateFinalUpgrades(*court);
}
