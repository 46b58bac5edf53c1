/*
 * Extends the level-up random pack with an optional featured card and its rate; the inherited
 * lists, flags and currency cards still apply.
 */
#pragma once

#include "store/packs/Pack_LevelUp_Random_SO.h"

// A level-up random pack that can also hold one named card.
class Pack_LevelUp_Featured_SO : public Pack_LevelUp_Random_SO {
public:
    // Null means no featured card, and GetPossibleCards then returns just the random pack's list.
    Card_Base_SO* featuredCard = nullptr;
    float featuredDropRate = 0; // percent

    Card_Base_SO* FeaturedCard() const { return featuredCard; }
    float FeaturedDropRate() const { return featuredDropRate; }

    PackTypes packType() const override { return PackTypes::LEVEL_UP_PACK_FEATURED; }
    std::vector<Card_Base_SO*> GetPossibleCards() const override;
    std::vector<Card_Base_SO*> GetLoot() const override;
    std::vector<Card_Base_SO*> GetLootForAdAfterPackOpening() const override;
};
