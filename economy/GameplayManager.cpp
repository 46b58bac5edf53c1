#include "economy/GameplayManager.h"

#include "engine/core/CallTrace.h"

void GameplayManager::Init(ReferenceManager&) { engine::CallTrace::Mark("GameplayManager::Init"); }
