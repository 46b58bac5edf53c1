#include "economy/BoosterManager.h"

#include "engine/core/CallTrace.h"

void BoosterManager::Init(ReferenceManager&) { engine::CallTrace::Mark("BoosterManager::Init"); }
void BoosterManager::InitStart() { engine::CallTrace::Mark("BoosterManager::InitStart"); }
void BoosterManager::Tick(float) { engine::CallTrace::Mark("BoosterManager::Tick"); }
