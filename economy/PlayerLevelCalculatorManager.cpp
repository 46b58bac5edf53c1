#include "economy/PlayerLevelCalculatorManager.h"

#include "engine/core/CallTrace.h"

void PlayerLevelCalculatorManager::Init(ReferenceManager&) { engine::CallTrace::Mark("PlayerLevelCalculatorManager::Init"); }
