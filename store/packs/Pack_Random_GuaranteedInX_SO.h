#pragma once

#include "store/packs/Pack_Random_SO.h"

// A random pack that, once in every guaranteeAtEach + 1 openings, holds a card of its best rarity.
class Pack_Random_GuaranteedInX_SO : public Pack_Random_SO {
public:
    int Id = 0; // the key of its saved counter
    int guaranteeAtEach = 0;
    int currentGuaranteeCounter = 0; // saved; advanced by each opening

    bool IsGuaranteeNow() const { return currentGuaranteeCounter >= guaranteeAtEach; }
    // 0, 1, ..., guaranteeAtEach, then 0 again.
    void UpdateCounter() { currentGuaranteeCounter = currentGuaranteeCounter + 1 > guaranteeAtEach ? 0 : currentGuaranteeCounter + 1; }

    PackTypes packType() const override { return PackTypes::Random_GuaranteedInX_Pack; }
    std::vector<Card_Base_SO*> GetLoot() const override;
    std::vector<Card_Base_SO*> GetLootForAdAfterPackOpening() const override;
};
