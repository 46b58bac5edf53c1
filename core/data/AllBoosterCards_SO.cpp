#include "core/data/AllBoosterCards_SO.h"

#include "engine/core/CallTrace.h"

AllBoosterCards_SO& AllBoosterCards_SO::Instance() {
    static AllBoosterCards_SO instance;
    return instance;
}

void AllBoosterCards_SO::SetToDefaultValues() { engine::CallTrace::Mark("AllBoosterCards_SO::SetToDefaultValues"); }
