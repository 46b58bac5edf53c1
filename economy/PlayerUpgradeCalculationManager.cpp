#include "economy/PlayerUpgradeCalculationManager.h"

#include "engine/core/CallTrace.h"

void PlayerUpgradeCalculationManager::Init() { engine::CallTrace::Mark("PlayerUpgradeCalculationManager::Init"); }
