#include "court/AllMapsManager.h"

#include "core/data/AllMaps_SO.h"
#include "core/save/SaveManager.h"
#include "engine/core/CallTrace.h"

void AllMapsManager::InitWhenRemoteConfigIsDone(ReferenceManager&) {
    engine::CallTrace::Mark("AllMapsManager::InitWhenRemoteConfigIsDone");
    SetAllMapsFromRemote();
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

void AllMapsManager::Init() { engine::CallTrace::Mark("AllMapsManager::Init"); }
void AllMapsManager::SetLastActiveTimeForActiveMap() { engine::CallTrace::Mark("AllMapsManager::SetLastActiveTimeForActiveMap"); }
void AllMapsManager::SetLastActiveMapId() { engine::CallTrace::Mark("AllMapsManager::SetLastActiveMapId"); }
