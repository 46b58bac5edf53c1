#pragma once

#include "engine/core/Component.h"

// Player stat upgrade prices.
class PlayerUpgradeCalculationManager : public engine::Component {
public:
    void Init();
};
