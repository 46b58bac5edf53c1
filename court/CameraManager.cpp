#include "court/CameraManager.h"

#include "engine/core/CallTrace.h"

void CameraManager::Init() { engine::CallTrace::Mark("CameraManager::Init"); }
