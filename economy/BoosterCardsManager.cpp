#include "economy/BoosterCardsManager.h"

#include "engine/core/CallTrace.h"

void BoosterCardsManager::Init(ReferenceManager&) { engine::CallTrace::Mark("BoosterCardsManager::Init"); }
