#include "economy/MapUpgradePriceCalculationManager.h"

#include "engine/core/CallTrace.h"

void MapUpgradePriceCalculationManager::Init(ReferenceManager&) { engine::CallTrace::Mark("MapUpgradePriceCalculationManager::Init"); }
void MapUpgradePriceCalculationManager::CheckUpgradeNotification(float) { engine::CallTrace::Mark("MapUpgradePriceCalculationManager::CheckUpgradeNotification"); }
