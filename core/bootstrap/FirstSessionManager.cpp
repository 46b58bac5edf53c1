#include "core/bootstrap/FirstSessionManager.h"

#include "engine/core/CallTrace.h"

void FirstSessionManager::InitAwake(ReferenceManager&) { engine::CallTrace::Mark("FirstSessionManager::InitAwake"); }
void FirstSessionManager::InitStartAfterServicesInit() { engine::CallTrace::Mark("FirstSessionManager::InitStartAfterServicesInit"); }
