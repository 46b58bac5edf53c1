#pragma once

#include "core/analytics/ButtonClickType.h"
#include "engine/core/Seam.h"

#include <string>

class NoGameAnalytics;

// The analytics events the game reports from below the analytics front door (AnalyticsManager,
// among the services), which installs itself here while it exists; until then the events go to a
// sink that does nothing. A front door ignores the events it does not override.
class GameAnalytics : public engine::Seam<GameAnalytics, NoGameAnalytics> {
public:
    virtual ~GameAnalytics() = default;

    // A new player's first launch.
    virtual void LogFirstLaunch() {}
    // The first fulfilment of a court unlock requirement: the court's number (from 1) and the
    // requirement's name.
    virtual void LogMapRequirementMet(int /*mapIndex*/, const std::string& /*reqName*/) {}
    // A player stat's level-up: the stat's member name and its new level.
    virtual void LogPlayerStatUpgrade(const std::string& /*statName*/, int /*level*/) {}
    // A card has become ready for its next star.
    virtual void LogPlayerStarUpReady(int /*cardId*/, int /*nextStar*/) {}
    // The seated players of the shown court after a slot switch.
    virtual void LogPlayersInCourt(int /*count*/) {}
    // A court part's level-up: the court's id, the part's name and its new level.
    virtual void LogCourtStatUpgrade(const std::string& /*courtName*/, const std::string& /*statName*/, int /*level*/) {}
    // A press of a button that reports its kind.
    virtual void LogButtonClick(ButtonClickType /*buttonClickType*/) {}
    // A mission claimed: its id and the step it stood at before the claim.
    virtual void LogClaimMission(int /*questId*/, int /*step*/) {}
    // The double-XP campaign's button was pressed.
    virtual void LogXpCampaignButtonClick() {}
    // A step of the freestyle mini-game ("click" for its button).
    virtual void LogFreeStyleGeneralStatus(const std::string& /*status*/) {}
};

class NoGameAnalytics final : public GameAnalytics {};
