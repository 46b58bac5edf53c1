#pragma once

#include "core/data/CardEnums.h"
#include "store/loot/GetLootFromLevelUpPack.h"

class Pack_LevelUp_Currency_SO;

// A milestone currency pack: the rolled currency first, then the other when the pack gives both.
class GetLootFromLevelUpCurrencyPack : public GetLootFromLevelUpPack {
public:
    std::vector<Card_Base_SO*> GetLoot(const Pack_SO_Base& pack) const override;
    // x in [0, 100] against the cash rate, then the gold rate; none wins: an error line and cash.
    static CardType GetDropType(const Pack_LevelUp_Currency_SO& pack);
};
