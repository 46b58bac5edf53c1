#include "court/MapVisualManager.h"

#include "engine/core/CallTrace.h"

void MapVisualManager::Init(ReferenceManager&) { engine::CallTrace::Mark("MapVisualManager::Init"); }
