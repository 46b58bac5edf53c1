#pragma once

#include <memory>

class GlobalVariablesHolder_SO;

// Remote configuration start-up: hands the defaults to the service, fetches, activates, and
// reports the end through the global start-up flags.
class RemoteConfigManager {
public:
    explicit RemoteConfigManager(GlobalVariablesHolder_SO& globalVariables) : globalVariables_(globalVariables) {}

    void Init();

private:
    void FetchFinished(bool success);

    GlobalVariablesHolder_SO& globalVariables_;
    // The fetch answers in a later frame; it is dropped when this manager is gone by then.
    std::shared_ptr<RemoteConfigManager*> self_ = std::make_shared<RemoteConfigManager*>(this);
};
