#include "court/AllMapsManager.h"

#include "engine/core/CallTrace.h"

void AllMapsManager::InitWhenRemoteConfigIsDone(ReferenceManager&) { engine::CallTrace::Mark("AllMapsManager::InitWhenRemoteConfigIsDone"); }
void AllMapsManager::Init() { engine::CallTrace::Mark("AllMapsManager::Init"); }
void AllMapsManager::SetLastActiveTimeForActiveMap() { engine::CallTrace::Mark("AllMapsManager::SetLastActiveTimeForActiveMap"); }
void AllMapsManager::SetLastActiveMapId() { engine::CallTrace::Mark("AllMapsManager::SetLastActiveMapId"); }
