#include "core/bootstrap/UnbiasedTimerManager.h"

#include "engine/core/CallTrace.h"

void UnbiasedTimerManager::Init(GlobalVariablesHolder_SO&) { engine::CallTrace::Mark("UnbiasedTimerManager::Init"); }
void UnbiasedTimerManager::Tick(float) { engine::CallTrace::Mark("UnbiasedTimerManager::Tick"); }
