#include "economy/MapUpgradeLevelCalculationManager.h"

#include "engine/core/CallTrace.h"

void MapUpgradeLevelCalculationManager::Init(ReferenceManager&) { engine::CallTrace::Mark("MapUpgradeLevelCalculationManager::Init"); }
