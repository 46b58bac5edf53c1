#pragma once

class ReferenceManager;

// The economy constants and the remote-configured unlock prices.
class EconomyVariables_SO {
public:
    static EconomyVariables_SO& Instance();

    void InitWhenRemoteConfigIsDone(ReferenceManager& referenceManager);
};
