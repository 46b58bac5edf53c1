#pragma once

#include <string>

// What a player stat level-up reports beyond the economy: the analytics event
// `AnalyticsManager::LogPlayerStatUpgrade`. The analytics front door is built above the economy,
// so it reaches it through this seam and installs an implementation when it starts; until then
// the event goes to a sink that does nothing.
class PlayerUpgradeEffects {
public:
    virtual ~PlayerUpgradeEffects() = default;

    // AnalyticsManager::LogPlayerStatUpgrade(statName, level): the stat's member name and its new level.
    virtual void LogPlayerStatUpgrade(const std::string& statName, int level) = 0;

    // The installed effects, or the sink that does nothing.
    static PlayerUpgradeEffects& Current();
    // Installs effects (not owned; they must outlive their installation); none puts the sink back.
    static void Install(PlayerUpgradeEffects* effects);
};
