#pragma once

#include <string>

// What player progress and seating report beyond the economy: the analytics events of a stat
// level-up, a ready star-up and the players on the shown court. The analytics front door is built above the economy,
// so it reaches it through this seam and installs an implementation when it starts; until then
// the event goes to a sink that does nothing.
class PlayerUpgradeEffects {
public:
    virtual ~PlayerUpgradeEffects() = default;

    // AnalyticsManager::LogPlayerStatUpgrade(statName, level): the stat's member name and its new level.
    virtual void LogPlayerStatUpgrade(const std::string& statName, int level) = 0;
    // AnalyticsManager::LogPlayerStarUpReady(cardId, nextStar): a card has become ready for its next star.
    virtual void LogPlayerStarUpReady(int /*cardId*/, int /*nextStar*/) {}
    // AnalyticsManager::LogPlayersInCourt(count): the seated players of the shown court after a slot switch.
    virtual void LogPlayersInCourt(int /*count*/) {}

    // The installed effects, or the sink that does nothing.
    static PlayerUpgradeEffects& Current();
    // Installs effects (not owned; they must outlive their installation); none puts the sink back.
    static void Install(PlayerUpgradeEffects* effects);
};
