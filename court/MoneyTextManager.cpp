#include "court/MoneyTextManager.h"

#include "engine/core/CallTrace.h"

void MoneyTextManager::Init() { engine::CallTrace::Mark("MoneyTextManager::Init"); }
