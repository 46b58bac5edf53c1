/*
 * Asks the platform services for a dependency check and carries on when the answer comes back
 * through a callback. Init stores the globals, the analytics choice and the remote configuration
 * component, and DependenciesChecked relies on all three. A good answer raises the finished flag,
 * applies the analytics choice and starts remote configuration; a bad one only logs and writes
 * default values.
 */
#include "services/ServicesBootstrapManager.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/text/VDebug.h"
#include "engine/core/CallTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/services/AnalyticsRecorders.h"
#include "engine/services/RemoteConfigService.h"
#include "services/RemoteConfigManager.h"

void ServicesBootstrapManager::Init(GlobalVariablesHolder_SO& globalVariables, bool isAnalyticsEnabled) {
    engine::CallTrace::Mark("ServicesBootstrapManager::Init");
    globalVariables_ = &globalVariables;
    isAnalyticsEnabled_ = isAnalyticsEnabled;
    // Looked up here and not at construction, because AddServicesParts adds the
    // RemoteConfigManager to the same object after this component. The result may be null, so both
    // outcomes test it.
    remoteConfigManager_ = gameObject().GetComponent<RemoteConfigManager>();
    // The answer comes in a later frame; by then this manager may be gone.
    engine::Handle<ServicesBootstrapManager> self = this;
    PlatformServices::Current().remoteConfig->CheckDependencies([self](bool ok, std::string status) {
        if (ServicesBootstrapManager* manager = self.Get()) manager->DependenciesChecked(ok, status);
    });
}

void ServicesBootstrapManager::DependenciesChecked(bool ok, const std::string& status) {
    if (!ok) {
        VDebug::LogError("Could not resolve all platform service dependencies: " + status, true);
        // Nothing is fetched, but every remote value still reads its authored default, not 0.
        if (remoteConfigManager_) remoteConfigManager_->SetDefaultValues(*globalVariables_);
        return;
    }
    // Raised on success only: the failure path returns with the flag untouched.
    globalVariables_->isServiceDependenciesCheckFinished.SetValue(true);
    // Without recorders the analytics choice is skipped, and remote configuration still starts.
    if (engine::AnalyticsRecorders* analytics = PlatformServices::Current().analytics)
        analytics->product.SetCollectionEnabled(isAnalyticsEnabled_);
    VDebug::Log("ServicesBootstrapManager - the platform services are available (" + status + ")", true);
    if (!remoteConfigManager_) {
        VDebug::LogError("ServicesBootstrapManager - no RemoteConfigManager beside it; remote configuration does not start", true);
        return;
    }
    remoteConfigManager_->Init(*globalVariables_);
}
