#include "economy/SlotsManager.h"

#include "engine/core/CallTrace.h"

void SlotsManager::Init(ReferenceManager&) { engine::CallTrace::Mark("SlotsManager::Init"); }
