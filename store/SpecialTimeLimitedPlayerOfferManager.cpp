#include "store/SpecialTimeLimitedPlayerOfferManager.h"

#include "engine/core/CallTrace.h"

void SpecialTimeLimitedPlayerOfferManager::InitAwake(ReferenceManager&) { engine::CallTrace::Mark("SpecialTimeLimitedPlayerOfferManager::InitAwake"); }
void SpecialTimeLimitedPlayerOfferManager::InitStart() { engine::CallTrace::Mark("SpecialTimeLimitedPlayerOfferManager::InitStart"); }
