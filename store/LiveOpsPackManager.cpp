#include "store/LiveOpsPackManager.h"

#include "engine/core/CallTrace.h"

void LiveOpsPackManager::Init(ReferenceManager&) { engine::CallTrace::Mark("LiveOpsPackManager::Init"); }
void LiveOpsPackManager::GetLiveOpsPacksFromRemote() { engine::CallTrace::Mark("LiveOpsPackManager::GetLiveOpsPacksFromRemote"); }
