#include "court/BallsManager.h"

#include "engine/core/CallTrace.h"

void BallsManager::Tick(float) { engine::CallTrace::Mark("BallsManager::Tick"); }
