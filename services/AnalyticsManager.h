#pragma once

#include "core/analytics/GameAnalytics.h"
#include "engine/core/Component.h"

#include <string>

class ReferenceManager;

// The analytics front door: a stand-in until an analytics service is connected. Its start-up
// steps, the first launch and the court requirements met mark themselves on the call trace; each
// court requirement is reported once per device, kept in the device store; the other events are
// written to the debug log. While it exists the game's events reach it (GameAnalytics).
class AnalyticsManager : public engine::Component, public GameAnalytics {
public:
    void Init(ReferenceManager& referenceManager);
    void Tick(float deltaTime);

    void LogFirstLaunch() override;
    // In debug mode every time.
    void LogMapRequirementMet(int mapIndex, const std::string& reqName) override;
    void LogPlayerStatUpgrade(const std::string& statName, int level) override;
    void LogPlayerStarUpReady(int cardId, int nextStar) override;
    void LogPlayersInCourt(int count) override;
    void LogCourtStatUpgrade(const std::string& courtName, const std::string& statName, int level) override;

private:
    Installation installed_{this};
};
