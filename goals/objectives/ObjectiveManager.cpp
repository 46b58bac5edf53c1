#include "goals/objectives/ObjectiveManager.h"

#include "engine/core/CallTrace.h"

void ObjectiveManager::Tick(float) { engine::CallTrace::Mark("ObjectiveManager::Tick"); }
