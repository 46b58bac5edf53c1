/*
 * Start-up step that only leaves its mark on the call trace.
 */
#include "court/minigames/FreeStyleManager.h"

#include "engine/core/CallTrace.h"

void FreeStyleManager::Init(ReferenceManager&) { engine::CallTrace::Mark("FreeStyleManager::Init"); }
