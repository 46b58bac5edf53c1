#include "economy/courts/MapUpgradeLevelCalculationManager.h"

#include "core/analytics/GameAnalytics.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/events/EventManager.h"
#include "economy/courts/CourtUpgradeMath.h"
#include "economy/courts/CourtUpgradeSound.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <string>

void MapUpgradeLevelCalculationManager::Init(ReferenceManager&) {
    Init(GameContstansHolder_SO::Instance().CourtMaxLevelSubLevels(), AllMaps_SO::Instance().Map_SOs());
}

void MapUpgradeLevelCalculationManager::Init(const std::map<int, int>& courtMaxLevelSubLevels, const std::vector<Map_SO*>& courts) {
    engine::CallTrace::Mark("MapUpgradeLevelCalculationManager::Init");
    _courtMaxLevelSubLevels = courtMaxLevelSubLevels;
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnCalculateMapUpgradeLevelUp, this, &MapUpgradeLevelCalculationManager::IncreaseStatLevel);

    const int n = courts::HighestLevel(_courtMaxLevelSubLevels);
    for (Map_SO* court : courts) {
        if (!court) continue;
        for (const MapUpgradeType kind : courts::kCourtParts) {
            SetMaxSubLevel(*court, kind, court->upgradeLevels.GetLevelByUpgradeType(kind)->Value());
            court->upgradeMaxLevels.GetLevelByUpgradeType(kind)->SetValue(n);
        }
    }
    for (Map_SO* court : courts)
        if (court) CalculateCourtLevel(*court);
}

void MapUpgradeLevelCalculationManager::OnDisable() {
    subscriptions_.Clear();
}

void MapUpgradeLevelCalculationManager::SetMaxSubLevel(Map_SO& court, MapUpgradeType kind, int level) const {
    court.upgradeMaxLevels.GetSubLevelByUpgradeType(kind)->SetValue(courts::SubLevelsOf(_courtMaxLevelSubLevels, std::max(level, 1)));
}

void MapUpgradeLevelCalculationManager::IncreaseStatLevel(Map_SO* court, MapUpgradeType kind) {
    if (!court || !courts::IsCourtPart(kind)) {
        engine::Log::Error("MapUpgradeLevelCalculationManager: level-up of court part " + std::to_string(static_cast<int>(kind)) +
                           (court ? "" : " without a court") + " ignored");
        return;
    }
    IntVariable& level = *court->upgradeLevels.GetLevelByUpgradeType(kind);
    IntVariable& subLevel = *court->upgradeLevels.GetSubLevelByUpgradeType(kind);
    const int n = courts::HighestLevel(_courtMaxLevelSubLevels);

    const int oldLevel = level.Value();
    subLevel.ApplyChange(1);
    if (level.Value() >= n) {
        level.SetValue(n);
    } else if (subLevel.Value() > courts::SubLevelsOf(_courtMaxLevelSubLevels, level.Value())) {
        level.ApplyChange(1);
        subLevel.SetValue(1);
        GameAnalytics::Current().LogCourtStatUpgrade(std::to_string(court->id), std::string(courts::CourtPartName(kind)),
                                                     level.Value());
        CourtUpgradeSound::Current().PlaySound(CourtUpgradeSound::StingerLong, CourtUpgradeSound::StingersGroup, true);
    }
    SetMaxSubLevel(*court, kind, level.Value());
    if (level.Value() > oldLevel) EventManager::MapUpgradeLevelUp(court, kind);
    CalculateCourtLevel(*court);
}

void MapUpgradeLevelCalculationManager::CalculateCourtLevel(Map_SO& court) {
    const auto& levels = court.upgradeLevels;
    const int courtLevel = courts::CourtLevel(levels.floorLevel.Value(), levels.spectatorLevel.Value(), levels.hoopLevel.Value());
    const int oldCourtLevel = court.mapLevel.Value();
    court.mapLevel.SetValue(courtLevel);
    if (courtLevel > oldCourtLevel) EventManager::CourtLevelUp(&court, courtLevel);
}
