#include "economy/PlayerUpgradeManager.h"

#include "engine/core/CallTrace.h"

void PlayerUpgradeManager::Init() { engine::CallTrace::Mark("PlayerUpgradeManager::Init"); }
