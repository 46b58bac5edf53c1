#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Court levels from part upgrades.
class MapUpgradeLevelCalculationManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
};
