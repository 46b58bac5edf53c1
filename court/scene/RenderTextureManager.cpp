#include "court/scene/RenderTextureManager.h"

#include "engine/core/CallTrace.h"

void RenderTextureManager::Init() { engine::CallTrace::Mark("RenderTextureManager::Init"); }
