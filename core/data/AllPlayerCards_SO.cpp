#include "core/data/AllPlayerCards_SO.h"

#include "engine/core/CallTrace.h"

AllPlayerCards_SO& AllPlayerCards_SO::Instance() {
    static AllPlayerCards_SO instance;
    return instance;
}

void AllPlayerCards_SO::SetToDefaultValues() { engine::CallTrace::Mark("AllPlayerCards_SO::SetToDefaultValues"); }
