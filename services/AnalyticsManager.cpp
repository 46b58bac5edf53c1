#include "services/AnalyticsManager.h"

#include "engine/core/CallTrace.h"

void AnalyticsManager::Init(ReferenceManager&) { engine::CallTrace::Mark("AnalyticsManager::Init"); }
void AnalyticsManager::Tick(float) { engine::CallTrace::Mark("AnalyticsManager::Tick"); }
void AnalyticsManager::LogFirstLaunch() { engine::CallTrace::Mark("AnalyticsManager::LogFirstLaunch"); }
