#include "services/AnalyticsManager.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/text/VDebug.h"
#include "engine/core/CallTrace.h"
#include "engine/store/PreferenceStore.h"

#include <string>

namespace {

// What a connected service would be sent, for the debug log.
void LogEvent(const std::string& event, const std::string& arguments) {
    VDebug::Log("AnalyticsManager - " + event + " " + arguments);
}

} // namespace

void AnalyticsManager::Init(ReferenceManager&) { engine::CallTrace::Mark("AnalyticsManager::Init"); }
void AnalyticsManager::Tick(float) { engine::CallTrace::Mark("AnalyticsManager::Tick"); }
void AnalyticsManager::LogFirstLaunch() { engine::CallTrace::Mark("AnalyticsManager::LogFirstLaunch"); }

void AnalyticsManager::LogMapRequirementMet(int mapIndex, const std::string& reqName) {
    engine::PreferenceStore* store = PlatformServices::Current().store;
    const std::string key = std::to_string(mapIndex) + reqName; // "{0}{1}"
    if (store && !VDebug::IsDebugModeEnable()) {
        if (store->HasKey(key)) return;
        store->SetInt(key, 1); // set before sending
    }
    engine::CallTrace::Mark("AnalyticsManager::LogMapRequirementMet");
}

void AnalyticsManager::LogPlayerStatUpgrade(const std::string& statName, int level) {
    LogEvent("LogPlayerStatUpgrade", statName + " " + std::to_string(level));
}

void AnalyticsManager::LogPlayerStarUpReady(int cardId, int nextStar) {
    LogEvent("LogPlayerStarUpReady", std::to_string(cardId) + " " + std::to_string(nextStar));
}

void AnalyticsManager::LogPlayersInCourt(int count) { LogEvent("LogPlayersInCourt", std::to_string(count)); }

void AnalyticsManager::LogCourtStatUpgrade(const std::string& courtName, const std::string& statName, int level) {
    LogEvent("LogCourtStatUpgrade", courtName + " " + statName + " " + std::to_string(level));
}
