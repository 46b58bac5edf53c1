#include "court/TapManager.h"

#include "engine/core/CallTrace.h"

void TapManager::InitAwake() { engine::CallTrace::Mark("TapManager::InitAwake"); }
void TapManager::InitStart() { engine::CallTrace::Mark("TapManager::InitStart"); }
