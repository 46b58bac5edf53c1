#include "services/RemoteConfigManager.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/RemoteConfigValuesHolder_SO.h"
#include "core/text/VDebug.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Log.h"
#include "engine/services/RemoteConfigService.h"

#include <map>
#include <string>

void RemoteConfigManager::Init() {
    engine::CallTrace::Mark("RemoteConfigManager::Init");
    auto& service = *PlatformServices::Current().remoteConfig;
    // The defaults are the authored remote values, parsed by their kinds.
    std::map<std::string, engine::RemoteValue> defaults;
    if (const RemoteConfigValuesHolder_SO* values = globalVariables_.RemoteConfigValuesHolder())
        values->InitRemoteConfigValue(defaults);
    else
        engine::Log::Error("RemoteConfigManager - no remote config values are linked from the global variables");
    service.SetDefaults(std::move(defaults));
    service.Fetch([self = std::weak_ptr<RemoteConfigManager*>(self_)](bool success) {
        if (auto manager = self.lock()) (*manager)->FetchFinished(success);
    });
}

void RemoteConfigManager::FetchFinished(bool success) {
    auto& service = *PlatformServices::Current().remoteConfig;
    if (success) service.Activate();
    VDebug::Log("RemoteConfigManager - fetch finished", std::optional<std::string>(success ? "success" : "failure"));
    if (const RemoteConfigValuesHolder_SO* values = globalVariables_.RemoteConfigValuesHolder()) values->DisplayValuesForDebug();
    globalVariables_.isRemoteConfigInitSuccessfully.SetValue(success);
    globalVariables_.isRemoteConfigInitializationFinished.SetValue(true);
}
