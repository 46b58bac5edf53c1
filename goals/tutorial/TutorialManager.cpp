#include "goals/tutorial/TutorialManager.h"

#include "engine/core/CallTrace.h"

void TutorialManager::Init(ReferenceManager&) { engine::CallTrace::Mark("TutorialManager::Init"); }
