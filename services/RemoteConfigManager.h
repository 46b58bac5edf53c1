#pragma once

#include "services/PlatformService_BASE.h"

class BoolVariable;
class GlobalVariablesHolder_SO;

// Remote configuration start-up: hands the service the default of every remotely configured
// value, fetches, activates what came, and marks in the global cells that remote configuration
// has finished and whether it succeeded. The finished mark is set only once the fetched values
// are active, so that nothing reads a value the fetch is about to replace. Its milestones are
// logged in every build; the values themselves only in debug mode.
class RemoteConfigManager : public PlatformService_BASE {
public:
    void Init(GlobalVariablesHolder_SO& globalVariables) override;
    // Hands the service the default of every remotely configured value, so that each reads as
    // authored even when nothing is fetched (as after a failed dependency check).
    void SetDefaultValues(const GlobalVariablesHolder_SO& globalVariables);
    // In debug mode every fetch asks the source again (cache age zero).
    void FetchDataAsync();
    void FetchComplete(bool success);
    // Every remotely configured value, in debug mode.
    void DisplayData() const;

private:
    GlobalVariablesHolder_SO* globalVariables_ = nullptr;
    BoolVariable* isRemoteConfigFinished_ = nullptr;
};
