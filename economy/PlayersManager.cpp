#include "economy/PlayersManager.h"

#include "engine/core/CallTrace.h"

void PlayersManager::Init(ReferenceManager&) { engine::CallTrace::Mark("PlayersManager::Init"); }
void PlayersManager::Tick(float) { engine::CallTrace::Mark("PlayersManager::Tick"); }
