#include "economy/players/PlayerUpgradeManager.h"

#include "core/data/GameContstansHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Log.h"

#include <string>

void PlayerUpgradeManager::Init() {
    engine::CallTrace::Mark("PlayerUpgradeManager::Init");
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnUpgradePlayer, this, &PlayerUpgradeManager::Upgrade);
}

void PlayerUpgradeManager::OnDisable() { subscriptions_.Clear(); }

void PlayerUpgradeManager::Upgrade(Card_Player_SO* player, StatType stat) {
    if (static_cast<int>(stat) < 0 || static_cast<int>(stat) >= kStatTypeCount) {
        engine::Log::Warning("PlayerUpgradeManager: stat " + std::to_string(static_cast<int>(stat)) + " ignored");
        return;
    }
    if (!player) {
        engine::Log::Error("PlayerUpgradeManager: an upgrade request without a player ignored");
        return;
    }
    EventManager::CalculatePlayerStatLevelUp(player, stat);
    EventManager::CalculatePlayerStatValue(player, stat);
    // The cash was spent before the request: what was bought is saved with it, so a stop cannot
    // keep the cash and the upgrade, nor lose both.
    SaveManager::SavePlayerData(false);
    SaveManager::SaveCurrencyData(true);
}
