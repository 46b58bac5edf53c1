#pragma once

#include "engine/core/Component.h"

class GlobalVariablesHolder_SO;

// The saved countdowns, checked every 0.2 s.
class UnbiasedTimerManager : public engine::Component {
public:
    void Init(GlobalVariablesHolder_SO& globalVariables);
    void Tick(float deltaTime);
};
