#include "services/GameServicesManager.h"

#include "engine/core/CallTrace.h"

void GameServicesManager::Init() { engine::CallTrace::Mark("GameServicesManager::Init"); }
