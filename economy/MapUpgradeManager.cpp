#include "economy/MapUpgradeManager.h"

#include "engine/core/CallTrace.h"

void MapUpgradeManager::Init() { engine::CallTrace::Mark("MapUpgradeManager::Init"); }
