#include "store/PlayerRequirementGoldOfferManager.h"

#include "engine/core/CallTrace.h"

void PlayerRequirementGoldOfferManager::Init(ReferenceManager&) { engine::CallTrace::Mark("PlayerRequirementGoldOfferManager::Init"); }
