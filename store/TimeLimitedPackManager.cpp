#include "store/TimeLimitedPackManager.h"

#include "engine/core/CallTrace.h"

void TimeLimitedPackManager::Init(ReferenceManager&) { engine::CallTrace::Mark("TimeLimitedPackManager::Init"); }
void TimeLimitedPackManager::InitAfterRemoteConnected() { engine::CallTrace::Mark("TimeLimitedPackManager::InitAfterRemoteConnected"); }
