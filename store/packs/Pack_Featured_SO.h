#pragma once

#include "store/packs/Pack_Random_SO.h"

// A random pack that can also hold one named card, and is named and coloured after it.
class Pack_Featured_SO : public Pack_Random_SO {
public:
    float featuredDropRate = 0; // percent
    Card_Base_SO* featuredCard = nullptr;

    Card_Base_SO* FeaturedCard() const { return featuredCard; }
    float FeaturedDropRate() const { return featuredDropRate; }

    PackTypes packType() const override { return PackTypes::Featured_Pack; }
    std::string PackNameLocalizeKey() const override;
    // "XX_PLAYER_PACK" with "playerName" set to the featured card's name.
    std::string PackLocalizedName() const override;
    Rarity PackRarity() const override;
    std::vector<Card_Base_SO*> GetPossibleCards() const override;
    std::vector<Card_Base_SO*> GetLoot() const override;
    std::vector<Card_Base_SO*> GetLootForAdAfterPackOpening() const override;
};
