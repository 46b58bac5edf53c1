#pragma once

#include "engine/core/Seam.h"

#include <vector>

// What the mission requirement reads of one mission.
struct MissionProgress {
    int currentStepCount = 1;     // the step the mission stands at, from 1
    int unClaimedRewardCount = 0; // rewards earned and not yet claimed
};

class NoMissionCatalogue;

// Every mission of the quest catalogue, read afresh at each count of the mission requirement. The
// quest catalogue (goals) is to install itself here once it holds missions; it is a start-up
// stand-in today, so nothing installs it yet and there are no missions to count.
class MissionCatalogue : public engine::Seam<MissionCatalogue, NoMissionCatalogue> {
public:
    virtual ~MissionCatalogue() = default;
    virtual std::vector<MissionProgress> Missions() const = 0;
};

class NoMissionCatalogue final : public MissionCatalogue {
public:
    std::vector<MissionProgress> Missions() const override { return {}; }
};
