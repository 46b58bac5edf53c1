#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

class Card_Player_SO;

// Player stat upgrade prices. Every stat of a card costs the same: the price follows the card's
// money-per-shot actual level A and the cash c at the moment of the request.
class PlayerUpgradeCalculationManager : public engine::Component {
public:
    // Subscribes CalculatePrice to EventManager::OnCalculatePlayerUpgradePrice and the same
    // computation to UIEventManager::OnPlayerStarUp (once each).
    void Init();
    void OnDisable() override;

    // Writes X1Price, X10Price and MaxPrice of the card's upgrade prices from its A, its maximum
    // money-per-shot level and sub-level and the cash total. The stat plays no part. No card does
    // nothing.
    void CalculatePrice(Card_Player_SO* player, StatType stat);

    // The price of one step from actual level x:
    // upgradePriceGrowthMultiplier^x × upgradeBasePrice × upgradePriceRarityMultipliers[rarity].
    static double Calculate(int level, Rarity rarity);
    // Ten steps from A, stopping after the first step at which the sum reaches c (c = 0: all ten).
    static double X10Price(int actualLevel, double cash, Rarity rarity);
    // Steps one MAX press runs at most; the MAX price never counts more steps than a press buys.
    static constexpr int MaxStepsPerPress = 250;

    // The steps from A below lastLevel that c covers, at most MaxStepsPerPress of them, or the first
    // step alone when c does not cover it; with c = 0 one step. At lastLevel or above: 0 (when c ≠ 0).
    static double MaxPrice(int actualLevel, int lastLevel, double cash, Rarity rarity);

private:
    void PlayerStarUp(Card_Player_SO* player);

    engine::Subscriptions subscriptions_;
};
