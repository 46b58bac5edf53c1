#include "economy/MapUpgradeValueCalculationManager.h"

#include "engine/core/CallTrace.h"

void MapUpgradeValueCalculationManager::Init() { engine::CallTrace::Mark("MapUpgradeValueCalculationManager::Init"); }
