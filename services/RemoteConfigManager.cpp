/*
 * Brings remote configuration up in two stages. Init hands over the defaults and starts a fetch;
 * the answer arrives later in FetchComplete, which activates the values on success and then sets
 * the two global cells. The finished cell becomes true on failure as well, so it says that the
 * attempt is over, and the second cell says how it ended.
 */
#include "services/RemoteConfigManager.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/RemoteConfigValuesHolder_SO.h"
#include "core/text/VDebug.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Handle.h"
#include "engine/services/RemoteConfigService.h"

#include <chrono>
#include <map>
#include <string>

namespace {
constexpr bool kAlways = true; // start-up milestones are written in every build
} // namespace

void RemoteConfigManager::Init(GlobalVariablesHolder_SO& globalVariables) {
    engine::CallTrace::Mark("RemoteConfigManager::Init");
    VDebug::Log("RemoteConfigManager - RemoteConfigManager.Init()", kAlways);
    // FetchComplete and DisplayData work through these stored pointers, so Init has to run before
    // either.
    globalVariables_ = &globalVariables;
    isRemoteConfigFinished_ = &globalVariables.isRemoteConfigInitializationFinished;
    VDebug::Log("RemoteConfigManager - RemoteConfigManager.InitActivate()", kAlways);
    // Comes before the fetch, so that a value read while the fetch is under way already has its
    // default.
    SetDefaultValues(globalVariables);
    VDebug::Log("RemoteConfigManager - RemoteConfig configured and ready!", kAlways);
    FetchDataAsync();
}

void RemoteConfigManager::SetDefaultValues(const GlobalVariablesHolder_SO& globalVariables) {
    std::map<std::string, engine::RemoteValue> defaults;
    // A missing holder does not stop the start: the error is logged, an empty set of defaults is
    // handed over and the fetch still follows.
    if (const RemoteConfigValuesHolder_SO* values = globalVariables.RemoteConfigValuesHolder())
        values->InitRemoteConfigValue(defaults);
    else
        VDebug::LogError("RemoteConfigManager - globalVariables.RemoteConfigValuesHolder==null", kAlways);
    PlatformServices::Current().remoteConfig->SetDefaults(std::move(defaults));
}

void RemoteConfigManager::FetchDataAsync() {
    VDebug::Log("RemoteConfigManager - Fetching data...", kAlways);
    auto& service = *PlatformServices::Current().remoteConfig;
    // Outside debug mode the service's standard cache age applies, so a recent enough earlier
    // fetch may serve as the answer.
    const auto cacheAge = VDebug::IsDebugModeEnable() ? std::chrono::seconds(0) : engine::RemoteConfigService::kDefaultMaxCacheAge;
    // The answer comes in a later frame; by then this manager may be gone.
    engine::Handle<RemoteConfigManager> self = this;
    service.Fetch(
        [self](bool success) {
            if (RemoteConfigManager* manager = self.Get()) manager->FetchComplete(success);
        },
        cacheAge);
}

// The argument only chooses the log line. What happens next depends on the status read from the
// service, so that a fetch counts as successful only when LastFetchStatus says so.
void RemoteConfigManager::FetchComplete(bool success) {
    VDebug::Log(success ? "RemoteConfigManager - Fetch completed successfully!"
                        : "RemoteConfigManager - Fetch encountered an error.",
                kAlways);
    auto& service = *PlatformServices::Current().remoteConfig;
    switch (service.LastFetchStatus()) {
    case engine::FetchStatus::Success: {
        // Fetched values take effect only on activation, so this has to precede both the debug
        // display and the finished mark.
        service.Activate();
        // May hold no time, in which case the log says "unknown".
        const auto fetched = service.LastFetchTime();
        VDebug::Log("RemoteConfigManager - Remote data loaded and ready (last fetch time " +
                        (fetched ? fetched->ToString() : std::string("unknown")) + ").",
                    kAlways);
        DisplayData();
        isRemoteConfigFinished_->SetValue(true);
        globalVariables_->isRemoteConfigInitSuccessfully.SetValue(true);
        return;
    }
    case engine::FetchStatus::Pending: VDebug::Log("RemoteConfigManager - Latest Fetch call still pending.", kAlways); break;
    // The stand-in never throttles: every failure is an error.
    case engine::FetchStatus::Failure: VDebug::Log("RemoteConfigManager - Fetch failed for unknown reason", kAlways); break;
    case engine::FetchStatus::NoFetchYet: break;
    }
    // Pending, Failure and NoFetchYet all arrive here with nothing activated by this call.
    // Finished is still set, so that a start waiting for it can go on, while the success cell
    // becomes false.
    DisplayData();
    isRemoteConfigFinished_->SetValue(true);
    globalVariables_->isRemoteConfigInitSuccessfully.SetValue(false);
}

void RemoteConfigManager::DisplayData() const {
    // The holder may be null, as in SetDefaultValues; there is then nothing to display.
    if (const RemoteConfigValuesHolder_SO* values = globalVariables_->RemoteConfigValuesHolder()) values->DisplayValuesForDebug();
}
