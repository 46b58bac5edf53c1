/*
 * Marks its start-up on the call trace and does nothing else.
 */
#include "court/scene/RenderObjectSceneManager.h"

#include "engine/core/CallTrace.h"

void RenderObjectSceneManager::Init() { engine::CallTrace::Mark("RenderObjectSceneManager::Init"); }
