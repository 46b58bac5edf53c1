#include "services/GDPRConsentManager.h"

#include "engine/core/CallTrace.h"

void GDPRConsentManager::Init(ReferenceManager&) { engine::CallTrace::Mark("GDPRConsentManager::Init"); }
