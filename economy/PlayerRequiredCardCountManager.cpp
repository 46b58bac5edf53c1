#include "economy/PlayerRequiredCardCountManager.h"

#include "engine/core/CallTrace.h"

void PlayerRequiredCardCountManager::Init() { engine::CallTrace::Mark("PlayerRequiredCardCountManager::Init"); }
