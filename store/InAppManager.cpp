#include "store/InAppManager.h"

#include "engine/core/CallTrace.h"

void InAppManager::Init(ReferenceManager&) { engine::CallTrace::Mark("InAppManager::Init"); }
