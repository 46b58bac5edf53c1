#pragma once

class Card_Player_SO;

// Recomputes every stat layer of a player card, the boosted values included. The players manager
// answers it for the runtime player of the card.
class IPlayerStatsCalculation {
public:
    virtual ~IPlayerStatsCalculation() = default;
    virtual void CalculateAllStats(Card_Player_SO* card) = 0;
};
