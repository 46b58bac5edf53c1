#pragma once

#include "engine/core/Component.h"

// Court values from part levels.
class MapUpgradeValueCalculationManager : public engine::Component {
public:
    void Init();
};
