#include "court/HoldManager.h"

#include "engine/core/CallTrace.h"

void HoldManager::InitAwake() { engine::CallTrace::Mark("HoldManager::InitAwake"); }
