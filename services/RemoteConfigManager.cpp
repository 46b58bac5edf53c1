#include "services/RemoteConfigManager.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/text/VDebug.h"
#include "engine/core/CallTrace.h"
#include "engine/services/RemoteConfigService.h"

#include <map>
#include <string>

void RemoteConfigManager::Init() {
    engine::CallTrace::Mark("RemoteConfigManager::Init");
    auto& service = *PlatformServices::Current().remoteConfig;
    std::map<std::string, engine::RemoteValue> defaults;
    service.SetDefaults(std::move(defaults));
    service.Fetch([self = std::weak_ptr<RemoteConfigManager*>(self_)](bool success) {
        if (auto manager = self.lock()) (*manager)->FetchFinished(success);
    });
}

void RemoteConfigManager::FetchFinished(bool success) {
    auto& service = *PlatformServices::Current().remoteConfig;
    if (success) service.Activate();
    VDebug::Log("RemoteConfigManager - fetch finished", std::optional<std::string>(success ? "success" : "failure"));
    globalVariables_.isRemoteConfigInitSuccessfully.SetValue(success);
    globalVariables_.isRemoteConfigInitializationFinished.SetValue(true);
}
