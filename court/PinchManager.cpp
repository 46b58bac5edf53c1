#include "court/PinchManager.h"

#include "engine/core/CallTrace.h"

void PinchManager::InitAwake() { engine::CallTrace::Mark("PinchManager::InitAwake"); }
