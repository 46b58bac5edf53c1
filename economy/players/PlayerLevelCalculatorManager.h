#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

class Card_Player_SO;
class ReferenceManager;

// Player stat levels: one sub-level more per upgrade, rolling over to the next level up to the cap
// of the card's star level.
class PlayerLevelCalculatorManager : public engine::Component {
public:
    // Subscribes IncreaseStatLevel to EventManager::OnCalculatePlayerStatLevelUp (once).
    void Init(ReferenceManager& referenceManager);
    void OnDisable() override;

    // With m = GameContstansHolder_SO::GetMaxStatSubLevel for the stat: below m the sub-level grows
    // by one and nothing is saved. At m the level rises by one, when playerMaxStatLevels[star,
    // rarity] allows, to sub-level 1, with the analytics event and the card's maximum sub-levels
    // reset; at the cap nothing changes. Then the stat's actual level is recomputed, and after a
    // level step (taken or capped) the player record is saved (flushed). No card, a stat outside
    // the four or a star level outside the table does nothing.
    void IncreaseStatLevel(Card_Player_SO* player, StatType stat);

private:
    engine::Subscriptions subscriptions_;
};
