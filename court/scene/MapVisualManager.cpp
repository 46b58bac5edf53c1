#include "court/scene/MapVisualManager.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "court/scene/AllMapsManager.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Routine.h"

namespace {
const char* PartName(MapUpgradeType kind) {
    switch (kind) {
    case MapUpgradeType::FLOOR: return "FLOOR";
    case MapUpgradeType::SPECTATOR: return "SPECTATOR";
    case MapUpgradeType::HOOP: return "HOOP";
    }
    return "FLOOR";
}

int CurrentLevel(Map_SO& court, MapUpgradeType kind) {
    const IntVariable* level = court.upgradeLevels.GetLevelByUpgradeType(kind);
    return level ? level->Value() : 1;
}
} // namespace

void MapVisualManager::Init(ReferenceManager& references) {
    engine::CallTrace::Mark("MapVisualManager::Init");
    referenceManager = &references;
    subscriptions_.Add(EventManager::OnMapLoadCompleted, this, &MapVisualManager::MapLoadedComplete);
    subscriptions_.Add(EventManager::OnMapUpgradeLevelUp, this, &MapVisualManager::MapUpgradeLevelUp);
}

void MapVisualManager::OnDisable() {
    subscriptions_.Clear();
}

Map_SO* MapVisualManager::currentMap() const {
    return referenceManager ? referenceManager->AllMapsManager().GiveActiveMap() : nullptr;
}

std::string MapVisualManager::GetUpgradeAssetPath(MapUpgradeType kind, int level) const {
    const Map_SO* court = currentMap();
    return (court ? court->sceneName : std::string()) + "/" + PartName(kind) + "/" + std::to_string(level) +
           std::string(engine::AssetCatalogue::kTemplateExtension);
}

void MapVisualManager::MapLoadedComplete(bool) { StartRoutine(InitAssets()); }

void MapVisualManager::MapUpgradeLevelUp(Map_SO* court, MapUpgradeType kind) {
    if (!court || court != currentMap()) return;
    StartRoutine(InitAsset(kind, CurrentLevel(*court, kind), true));
}

engine::Routine MapVisualManager::InitAssets() {
    Map_SO* court = currentMap();
    if (!court) co_return;
    // The levels are those of this moment, even if one changes while the models are being made.
    const int floor = CurrentLevel(*court, MapUpgradeType::FLOOR);
    const int hoop = CurrentLevel(*court, MapUpgradeType::HOOP);
    const int spectators = CurrentLevel(*court, MapUpgradeType::SPECTATOR);
    co_await InitAsset(MapUpgradeType::FLOOR, floor, false);
    co_await InitAsset(MapUpgradeType::HOOP, hoop, false);
    co_await InitAsset(MapUpgradeType::SPECTATOR, spectators, false);
    EventManager::MapAssetsLoaded();
}

// A model that cannot be made still takes its part's place: the court plays on without it.
engine::Routine MapVisualManager::InitAsset(MapUpgradeType kind, int level, bool invokeEvent) {
    if (!catalogue_) co_return;
    engine::AssetHandle handle = catalogue_->InstantiateAsync(GetUpgradeAssetPath(kind, level));
    const engine::AssetOperation* operation = handle.get(); // kept alive by handle across the wait
    co_await engine::Until{[operation] { return operation->IsDone(); }};
    engine::AssetHandle& shown = _operationHandlesInst[static_cast<std::size_t>(kind)];
    if (shown) catalogue_->Release(shown);
    shown = handle;
    if (invokeEvent) EventManager::MapUpgradeLevelUpModelLoaded(currentMap(), kind);
}
