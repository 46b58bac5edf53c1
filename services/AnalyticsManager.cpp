#include "services/AnalyticsManager.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/text/VDebug.h"
#include "engine/core/CallTrace.h"
#include "engine/store/PreferenceStore.h"

#include <string>

void AnalyticsManager::Init(ReferenceManager&) { engine::CallTrace::Mark("AnalyticsManager::Init"); }
void AnalyticsManager::Tick(float) { engine::CallTrace::Mark("AnalyticsManager::Tick"); }
void AnalyticsManager::LogFirstLaunch() { engine::CallTrace::Mark("AnalyticsManager::LogFirstLaunch"); }

void AnalyticsManager::LogMapRequirementMet(int mapIndex, std::string reqName) {
    engine::PreferenceStore* store = PlatformServices::Current().store;
    const std::string key = std::to_string(mapIndex) + reqName; // "{0}{1}"
    if (store && !VDebug::IsDebugModeEnable()) {
        if (store->HasKey(key)) return;
        store->SetInt(key, 1); // set before sending
    }
    engine::CallTrace::Mark("AnalyticsManager::LogMapRequirementMet");
}
