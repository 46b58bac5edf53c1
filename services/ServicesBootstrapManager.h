#pragma once

#include "engine/core/Component.h"

#include <string>

class GlobalVariablesHolder_SO;
class RemoteConfigManager;

// The first platform work of a run: checks that the platform services can run, then switches
// analytics collection on or off and starts remote configuration (the RemoteConfigManager of the
// same object). When the check fails, remote configuration never starts and the game goes on with
// the defaults once its start-up stops waiting.
class ServicesBootstrapManager : public engine::Component {
public:
    void Init(GlobalVariablesHolder_SO& globalVariables, bool isAnalyticsEnabled);

private:
    void DependenciesChecked(bool ok, const std::string& status);

    GlobalVariablesHolder_SO* globalVariables_ = nullptr;
    RemoteConfigManager* remoteConfigManager_ = nullptr;
    bool isAnalyticsEnabled_ = false;
};
