#pragma once

#include "core/data/GameEnums.h"
#include "core/data/ValueCells.h"

// Levels and sub-levels of a court's three parts (current or maximum). A new court stands at
// level 1, sub-level 1 in every part.
class Map_UpgradeLevels_SO {
public:
    IntVariable floorLevel{1}, floorSubLevel{1}, spectatorLevel{1}, spectatorSubLevel{1}, hoopLevel{1}, hoopSubLevel{1};

    IntVariable& FloorLevel() { return floorLevel; }
    IntVariable& FloorSubLevel() { return floorSubLevel; }
    IntVariable& SpectatorLevel() { return spectatorLevel; }
    IntVariable& SpectatorSubLevel() { return spectatorSubLevel; }
    IntVariable& HoopLevel() { return hoopLevel; }
    IntVariable& HoopSubLevel() { return hoopSubLevel; }

    // The part's level or sub-level cell; none outside the three parts.
    IntVariable* GetLevelByUpgradeType(MapUpgradeType part);
    IntVariable* GetSubLevelByUpgradeType(MapUpgradeType part);
    const IntVariable* GetLevelByUpgradeType(MapUpgradeType part) const;
    const IntVariable* GetSubLevelByUpgradeType(MapUpgradeType part) const;
    // The part's level; 1, the first, outside the three parts.
    int LevelOf(MapUpgradeType part) const;
    // Sub-levels passed: the current sub-level plus every sub-level of the levels below
    // (courtMaxLevelSubLevels). std::invalid_argument outside the three parts.
    int GetTotalLevelByUpgradeType(MapUpgradeType part) const;
};
