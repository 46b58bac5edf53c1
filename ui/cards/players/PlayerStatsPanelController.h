#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

#include <array>

class Card_Player_SO;

// One stat of a player's details: its final value ("12.5 K / basket", "1.25 pt / s", "62.0%")
// and its level.
struct StatDetailsUI {
    StatType stat = StatType::MONEY_PER_BASKET;
    engine::Handle<engine::Text> statValueText, levelText;

    void SetStatValueText(const Card_Player_SO& player) const;
    void SetLevelText(const Card_Player_SO& player) const;
};

// The four stat rows of the player details, in the order money per basket, speed, accuracy,
// critical.
class StatsPanelController : public engine::Component {
public:
    std::array<StatDetailsUI, 4> statDetailsUIList;

    void SetStatDetails(const Card_Player_SO& player) const;

    // The economy computes a player's stat values when it is seated; a player shown before that
    // (free, or still locked) has them computed first, so that its screens never read 0.
    static void ComputeStatValues(Card_Player_SO& player);
};
