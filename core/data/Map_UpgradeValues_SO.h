#pragma once

#include "core/data/ValueCells.h"

// Values of a court's three parts (from their levels, or with boosters).
class Map_UpgradeValues_SO {
public:
    FloatVariable floor, spectator, hoop;

    FloatVariable& Floor() { return floor; }
    FloatVariable& Spectator() { return spectator; }
    FloatVariable& Hoop() { return hoop; }
};
