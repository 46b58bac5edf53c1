#pragma once

#include "store/packs/Pack_LevelUp_Currency_SO.h"
#include "store/packs/RandomPackContents.h"

// A milestone pack drawn like a random pack; its cash and gold are the currency pack's cards.
class Pack_LevelUp_Random_SO : public Pack_LevelUp_Currency_SO, public RandomPackContents {
public:
    PackTypes packType() const override { return PackTypes::LEVEL_UP_PACK_RANDOM; }
    // Player lists, booster lists, then cash, then gold (each when contained).
    std::vector<Card_Base_SO*> GetPossibleCards() const override;
    std::vector<Card_Base_SO*> GetLoot() const override;
    std::vector<Card_Base_SO*> GetLootForAdAfterPackOpening() const override;
    void SetCardCountMultiplier(float multiplier) override { MultiplyCardCounts(multiplier); }

    // Any rarity list counts here, whatever the contain flags.
    Rarity GetBestRarity() const;
};
