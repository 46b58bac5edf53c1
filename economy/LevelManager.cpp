#include "economy/LevelManager.h"

#include "engine/core/CallTrace.h"

void LevelManager::Init(GlobalVariablesHolder_SO&) { engine::CallTrace::Mark("LevelManager::Init"); }
