#pragma once

#include "engine/core/Component.h"

class ReferenceManager;

// Court upgrade prices and the upgrade notice check.
class MapUpgradePriceCalculationManager : public engine::Component {
public:
    void Init(ReferenceManager& referenceManager);
    void CheckUpgradeNotification(float deltaTime);
};
