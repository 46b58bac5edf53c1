/*
 * Answers each completed map load with one of two events: one that starts the court's unlock
 * sequence, or one that reports it finished. The choice rests on the map remembered from
 * OnActiveMapChanged, so that event has to come before the load completes.
 */
#include "court/camera/MapUnlockCameraManager.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "engine/platform/DateTime.h"

void MapUnlockCameraManager::OnEnable() {
    subscriptions_.Add(EventManager::OnActiveMapChanged, this, &MapUnlockCameraManager::ActiveMapChanged);
    subscriptions_.Add(EventManager::OnMapLoadCompleted, this, &MapUnlockCameraManager::MapLoadCompleted);
}

void MapUnlockCameraManager::OnDisable() {
    subscriptions_.Clear();
}

void MapUnlockCameraManager::ActiveMapChanged(Map_SO* map) { activeMap = map; }

// Comes before the new court's index is saved, so lastActiveMapIndex is still the court left.
void MapUnlockCameraManager::MapLoadCompleted(bool) {
    GlobalVariablesHolder_SO& globals = GlobalVariablesHolder_SO::Instance();
    // With lastActiveMapIndex 2, a map of index 3 passes while its lastActiveTime is still
    // MinValue; index 2 fails, and index 0 can never pass.
    const bool firstVisitOfANewCourt = activeMap && activeMap->index > 0 && activeMap->index > globals.lastActiveMapIndex &&
                                       activeMap->lastActiveTime == engine::DateTime::MinValue();
    if (!firstVisitOfANewCourt) {
        // With nothing to play, listeners waiting for the end are told at once.
        EventManager::NewCourtUnlockCameraAnimationFinished();
        return;
    }
    EventManager::ActivateMapUnlockCamera();
    globals.IsCourtUnlockCameraActive = true;
    StartRoutine(ClearUnlockCameraFlagLater());
}

engine::Routine MapUnlockCameraManager::ClearUnlockCameraFlagLater() {
    co_await engine::Seconds{kUnlockCameraSeconds};
    GlobalVariablesHolder_SO::Instance().IsCourtUnlockCameraActive = false;
}
