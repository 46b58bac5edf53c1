#pragma once

#include "core/data/Fame_SO.h"
#include "core/data/GameState_SO.h"
#include "core/data/ValueCells.h"
#include "engine/platform/DateTime.h"

// The global run-time state shared by every subsystem; one instance for the whole run.
class GlobalVariablesHolder_SO {
public:
    static GlobalVariablesHolder_SO& Instance();

    // Start-up flags of the platform services.
    BoolVariable isServiceDependenciesCheckFinished;
    BoolVariable isRemoteConfigInitializationFinished;
    BoolVariable isRemoteConfigInitSuccessfully;

    Fame_SO fame;
    GameState_SO gameState;

    engine::DateTime lastPlayTime;
    float TimeSinceSessionStart = 0;
    float TimeSinceFirstSessionStart = 0;
    bool IsQueueEmpty = true;

    bool IsServiceDependenciesCheckFinished() const { return isServiceDependenciesCheckFinished.Value(); }
    bool IsRemoteConfigInitializationFinished() const { return isRemoteConfigInitializationFinished.Value(); }
    bool IsRemoteConfigInitSuccessfully() const { return isRemoteConfigInitSuccessfully.Value(); }

    void SetToDefaultValues();
};
