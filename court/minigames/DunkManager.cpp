/*
 * Start-up step that only leaves a mark on the call trace.
 */
#include "court/minigames/DunkManager.h"

#include "engine/core/CallTrace.h"

void DunkManager::Init(ReferenceManager&) { engine::CallTrace::Mark("DunkManager::Init"); }
