#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

#include <map>
#include <vector>

class Map_SO;
class ReferenceManager;

// Court part levels and sub-levels, and the court level derived from them.
class MapUpgradeLevelCalculationManager : public engine::Component {
public:
    // Init(table, courts) with the constants' courtMaxLevelSubLevels and the court catalogue.
    void Init(ReferenceManager& referenceManager);
    // Keeps the table; subscribes IncreaseStatLevel to EventManager::OnCalculateMapUpgradeLevelUp
    // (once); then for every court and part sets the maximum sub-level cell to the table entry of
    // the part's level (of level 1 below 1; 0 when the table has no such level) and the maximum
    // level cell to n, the highest level; then computes every court's level.
    void Init(const std::map<int, int>& courtMaxLevelSubLevels, const std::vector<Map_SO*>& courts);
    void OnDisable() override;

    // One sub-level more for the part. Below the highest level a full level rolls over to the
    // next level at sub-level 1, with the analytics event (GameAnalytics) and the stinger
    // (CourtUpgradeSound); at the highest level only the sub-level grows. Then the maximum
    // sub-level cell follows the level, EventManager::MapUpgradeLevelUp is raised when the level
    // rose, and the court level is recomputed. A kind outside the three parts or no court does nothing.
    void IncreaseStatLevel(Map_SO* court, MapUpgradeType kind);
    // mapLevel = (floor + spectator + hoop level) / 3, or 1 when that is 0; raises
    // EventManager::CourtLevelUp(court, level) when it rose.
    void CalculateCourtLevel(Map_SO& court);

    const std::map<int, int>& CourtMaxLevelSubLevels() const { return _courtMaxLevelSubLevels; }

private:
    void SetMaxSubLevel(Map_SO& court, MapUpgradeType kind, int level) const;

    std::map<int, int> _courtMaxLevelSubLevels;
    engine::Subscriptions subscriptions_;
};
