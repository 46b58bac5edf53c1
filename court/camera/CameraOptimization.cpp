#include "court/camera/CameraOptimization.h"

#include "engine/core/CallTrace.h"

void CameraOptimization::InitAwake(UIManager&) { engine::CallTrace::Mark("CameraOptimization::InitAwake"); }
