/*
 * Finds and starts the court's ball pool, then announces this registry, repeating the announcement
 * on each slot assignment until disabled.
 */
#include "court/scene/MapReferenceManager.h"

#include "core/events/EventManager.h"
#include "court/ball/BallsManager.h"
#include "engine/core/GameObject.h"

void MapReferenceManager::Init() {
    if (engine::GameObject* holder = ballsManagerObject.Get()) ballsManager = holder->GetComponent<BallsManager>();
    // Started before the announcement below, so listeners receive a registry whose pool is already
    // initialised.
    if (ballsManager) ballsManager->Init();
    EventManager::SendMapReferenceManagerOnSceneLoaded(this);
    subscriptions_.Add(EventManager::OnCharacterAssignedToSlot, this, &MapReferenceManager::EventManager_OnCharacterAssignedToSlot);
}

void MapReferenceManager::OnDisable() {
    subscriptions_.Clear();
}

void MapReferenceManager::EventManager_OnCharacterAssignedToSlot(int, int) {
    EventManager::SendMapReferenceManagerOnSceneLoaded(this);
}
