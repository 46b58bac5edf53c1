#include "core/data/GlobalVariablesHolder_SO.h"

#include "engine/core/CallTrace.h"

GlobalVariablesHolder_SO& GlobalVariablesHolder_SO::Instance() {
    static GlobalVariablesHolder_SO instance;
    return instance;
}

void GlobalVariablesHolder_SO::SetToDefaultValues() {
    engine::CallTrace::Mark("GlobalVariablesHolder_SO::SetToDefaultValues");
    isRemoteConfigInitializationFinished.SetValue(false);
    isRemoteConfigInitSuccessfully.SetValue(false);
    isServiceDependenciesCheckFinished.SetValue(false);
    fame.SetToDefaultValues();
    gameState.mainState = MainState::Game;
}
