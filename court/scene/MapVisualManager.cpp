/*
 * Keeps one model on show for each upgradeable part of the active court. A finished map load
 * starts InitAssets, which makes the three models in turn and then announces them; a level-up
 * starts InitAsset for its part alone. These routines can overlap, so each request takes a number
 * from requested_, and shownRequest_ remembers the number of the model on show. Init must run
 * first, as it provides the reference manager and the subscriptions.
 */
#include "court/scene/MapVisualManager.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "court/scene/AllMapsManager.h"
#include "economy/courts/CourtUpgradeMath.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

void MapVisualManager::Init(ReferenceManager& references) {
    engine::CallTrace::Mark("MapVisualManager::Init");
    referenceManager = &references;
    subscriptions_.Add(EventManager::OnMapLoadCompleted, this, &MapVisualManager::MapLoadedComplete);
    subscriptions_.Add(EventManager::OnMapUpgradeLevelUp, this, &MapVisualManager::MapUpgradeLevelUp);
}

void MapVisualManager::OnDisable() {
    subscriptions_.Clear();
}

// Null before Init, and whenever no court is active.
Map_SO* MapVisualManager::currentMap() const {
    return referenceManager ? referenceManager->AllMapsManager().GiveActiveMap() : nullptr;
}

std::string MapVisualManager::GetUpgradeAssetPath(MapUpgradeType kind, int level) const {
    const Map_SO* court = currentMap();
    return UpgradeAssetPath(court ? court->sceneName : std::string(), kind, level);
}

std::string MapVisualManager::UpgradeAssetPath(const std::string& sceneName, MapUpgradeType kind, int level) {
    return sceneName + "/" + std::string(courts::CourtPartName(kind)) + "/" + std::to_string(level) +
           std::string(engine::AssetCatalogue::kTemplateExtension);
}

void MapVisualManager::MapLoadedComplete(bool) { StartRoutine(InitAssets()); }

void MapVisualManager::MapUpgradeLevelUp(Map_SO* court, MapUpgradeType kind) {
    // A level-up of another court needs no model now; its level is read when that court loads.
    if (!court || court != currentMap()) return;
    // Numbers start at 1, above the initial 0 of shownRequest_, so a part's first model is always
    // accepted.
    StartRoutine(InitAsset(kind, court->upgradeLevels.LevelOf(kind), true, ++requested_[Slot(kind)]));
}

engine::Routine MapVisualManager::InitAssets() {
    Map_SO* court = currentMap();
    if (!court) co_return;
    // The levels are those of this moment, even if one changes while the models are being made.
    const int floor = court->upgradeLevels.LevelOf(MapUpgradeType::FLOOR);
    const int hoop = court->upgradeLevels.LevelOf(MapUpgradeType::HOOP);
    const int spectators = court->upgradeLevels.LevelOf(MapUpgradeType::SPECTATOR);
    // They are asked for now, so a level-up meanwhile counts as the newer request.
    const std::uint64_t floorRequest = ++requested_[Slot(MapUpgradeType::FLOOR)];
    const std::uint64_t hoopRequest = ++requested_[Slot(MapUpgradeType::HOOP)];
    const std::uint64_t spectatorRequest = ++requested_[Slot(MapUpgradeType::SPECTATOR)];
    // Each wait ends on failure as well as on success, so one missing model doesn't stop the next.
    co_await InitAsset(MapUpgradeType::FLOOR, floor, false, floorRequest);
    co_await InitAsset(MapUpgradeType::HOOP, hoop, false, hoopRequest);
    co_await InitAsset(MapUpgradeType::SPECTATOR, spectators, false, spectatorRequest);
    // Sent once the three attempts are over, even if some of them produced no model.
    EventManager::MapAssetsLoaded();
}

// A model that cannot be made leaves the part as it looked: the court plays on with the old model.
engine::Routine MapVisualManager::InitAsset(MapUpgradeType kind, int level, bool invokeEvent, std::uint64_t request) {
    if (!catalogue_) co_return;
    engine::AssetHandle handle = catalogue_->InstantiateAsync(GetUpgradeAssetPath(kind, level));
    const engine::AssetOperation* operation = handle.get(); // kept alive by handle across the wait
    // Resumes once the operation is done, whether it succeeded or failed; the status is checked
    // next.
    co_await engine::Until{[operation] { return operation->IsDone(); }};
    if (handle->status() != engine::AsyncStatus::Succeeded) {
        engine::Log::Error("MapVisualManager: no model at \"" + handle->address() + "\" (" + handle->error() +
                           "); the part keeps its look");
        co_return;
    }
    // Suppose the court load holds request 1 and a level-up holds request 2. If 2 finishes first,
    // shownRequest_ becomes 2, and when 1 arrives, 1 < 2 holds and its model is released unused.
    if (request < shownRequest_[Slot(kind)]) {
        catalogue_->Release(handle); // a newer level's model is already shown
        co_return;
    }
    engine::AssetHandle& shown = _operationHandlesInst[Slot(kind)];
    // The old model goes only after the new one has succeeded, so the part is not left empty
    // during a load.
    if (shown) catalogue_->Release(shown);
    shown = handle;
    shownRequest_[Slot(kind)] = request;
    // Sent for level-ups only, and after the handle is stored, so a listener calling ShownModel
    // gets the new model.
    if (invokeEvent) EventManager::MapUpgradeLevelUpModelLoaded(currentMap(), kind);
}
