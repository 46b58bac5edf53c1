#include "store/StoreManager.h"

#include "engine/core/CallTrace.h"

void StoreManager::InitAwake(ReferenceManager&) { engine::CallTrace::Mark("StoreManager::InitAwake"); }
