#include "services/AttributionService.h"

#include "engine/core/CallTrace.h"

void AttributionService::StartService() { engine::CallTrace::Mark("AttributionService::StartService"); }
