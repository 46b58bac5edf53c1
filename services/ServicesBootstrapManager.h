#pragma once

#include "services/RemoteConfigManager.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>

class GlobalVariablesHolder_SO;

// Checks that the platform services are available and then starts remote configuration.
class ServicesBootstrapManager : public engine::Component {
public:
    void Init(GlobalVariablesHolder_SO& globalVariables, bool isAnalyticsEnabled);

private:
    void DependenciesChecked(bool ok, const std::string& status);

    GlobalVariablesHolder_SO* globalVariables_ = nullptr;
    std::unique_ptr<RemoteConfigManager> remoteConfigManager_;
};
