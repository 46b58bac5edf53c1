#include "economy/RequirementsManager.h"

#include "engine/core/CallTrace.h"

void RequirementsManager::Init(ReferenceManager&) { engine::CallTrace::Mark("RequirementsManager::Init"); }
