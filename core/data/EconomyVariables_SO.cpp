#include "core/data/EconomyVariables_SO.h"

#include "engine/core/CallTrace.h"

EconomyVariables_SO& EconomyVariables_SO::Instance() {
    static EconomyVariables_SO instance;
    return instance;
}

void EconomyVariables_SO::InitWhenRemoteConfigIsDone(ReferenceManager&) { engine::CallTrace::Mark("EconomyVariables_SO::InitWhenRemoteConfigIsDone"); }
