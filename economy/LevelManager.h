#pragma once

#include "engine/core/Component.h"

class GlobalVariablesHolder_SO;

// User XP, level and fame.
class LevelManager : public engine::Component {
public:
    void Init(GlobalVariablesHolder_SO& globalVariables);
};
