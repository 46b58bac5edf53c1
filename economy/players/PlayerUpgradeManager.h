#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

class Card_Player_SO;

// Serves player stat upgrade requests. The stat upgrade button has already spent the price when it
// raises EventManager::UpgradePlayer.
class PlayerUpgradeManager : public engine::Component {
public:
    // Subscribes Upgrade to EventManager::OnUpgradePlayer (once).
    void Init();
    void OnDisable() override;

    // Raises EventManager::CalculatePlayerStatLevelUp and then CalculatePlayerStatValue (card, stat),
    // then saves the player record and the currency record together (flushed). No card or a stat
    // outside the four does nothing.
    void Upgrade(Card_Player_SO* player, StatType stat);

private:
    engine::Subscriptions subscriptions_;
};
