#include "court/scene/Booster3DManager.h"

#include "engine/core/CallTrace.h"

void Booster3DManager::Init(ReferenceManager&) { engine::CallTrace::Mark("Booster3DManager::Init"); }
