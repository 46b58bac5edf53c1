#include "services/SocialServiceManager.h"

#include "engine/core/CallTrace.h"

void SocialServiceManager::Init() {}
