#include "services/InAppReviewManager.h"

#include "engine/core/CallTrace.h"

void InAppReviewManager::Init() { engine::CallTrace::Mark("InAppReviewManager::Init"); }
