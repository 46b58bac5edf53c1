#include "core/bootstrap/TimersManager.h"

#include "engine/core/CallTrace.h"

void TimersManager::InitAwake() { engine::CallTrace::Mark("TimersManager::InitAwake"); }
void TimersManager::Tick() { engine::CallTrace::Mark("TimersManager::Tick"); }
