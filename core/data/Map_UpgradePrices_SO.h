#pragma once

#include "core/data/ValueCells.h"

// Price of the next upgrade of each court part.
class Map_UpgradePrices_SO {
public:
    DoubleVariable floorUpgradePrice, spectatorUpgradePrice, hoopUpgradePrice;

    DoubleVariable& FloorUpgradePrice() { return floorUpgradePrice; }
    DoubleVariable& SpectatorUpgradePrice() { return spectatorUpgradePrice; }
    DoubleVariable& HoopUpgradePrice() { return hoopUpgradePrice; }
};
