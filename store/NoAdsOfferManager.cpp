#include "store/NoAdsOfferManager.h"

#include "engine/core/CallTrace.h"

void NoAdsOfferManager::Init(ReferenceManager&) { engine::CallTrace::Mark("NoAdsOfferManager::Init"); }
