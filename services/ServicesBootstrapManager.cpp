#include "services/ServicesBootstrapManager.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/services/RemoteConfigService.h"

void ServicesBootstrapManager::Init(GlobalVariablesHolder_SO& globalVariables, bool) {
    engine::CallTrace::Mark("ServicesBootstrapManager::Init");
    globalVariables_ = &globalVariables;
    // The answer comes in a later frame; by then this manager may be gone.
    engine::Handle<ServicesBootstrapManager> self = this;
    PlatformServices::Current().remoteConfig->CheckDependencies([self](bool ok, std::string status) {
        if (ServicesBootstrapManager* manager = self.Get()) manager->DependenciesChecked(ok, status);
    });
}

void ServicesBootstrapManager::DependenciesChecked(bool ok, const std::string& status) {
    if (!ok) {
        engine::Log::Error("Could not resolve all platform service dependencies: " + status);
        return;
    }
    globalVariables_->isServiceDependenciesCheckFinished.SetValue(true);
    remoteConfigManager_ = std::make_unique<RemoteConfigManager>(*globalVariables_);
    remoteConfigManager_->Init();
}
