#include "economy/CardResourceManager.h"

#include "engine/core/CallTrace.h"

void CardResourceManager::Init(ReferenceManager&) { engine::CallTrace::Mark("CardResourceManager::Init"); }
