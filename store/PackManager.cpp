#include "store/PackManager.h"

#include "engine/core/CallTrace.h"

void PackManager::Init(ReferenceManager&) { engine::CallTrace::Mark("PackManager::Init"); }
