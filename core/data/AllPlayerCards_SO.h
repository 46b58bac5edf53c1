#pragma once

#include "core/data/Card_Player_SO.h"
#include "core/data/DataAsset.h"

#include <memory>
#include <vector>

// The player card catalogue, in authored order; it owns the cards.
class AllPlayerCards_SO {
public:
    static constexpr const char* ResourceName = "AllPlayerCards";
    static AllPlayerCards_SO& Instance();

    std::vector<Card_Player_SO*> playerCards;
    const std::vector<Card_Player_SO*>& PlayerCards() const { return playerCards; }

    // Resets every card's run-time flags and seat (the player card's own reset).
    void SetToDefaultValues();

    // {"playerCards": [card, ...]}; ids must be unique.
    void Load(const engine::DataReader& data);

private:
    std::vector<std::unique_ptr<Card_Player_SO>> cards_;
};
