#pragma once

#include "store/loot/GetLootFromLevelUpPack.h"

// The packs of fixed contents: every entry's copies in order; an entry of 0 or fewer gives none.
class GetLootFromLevelUpGuaranteedPack : public GetLootFromLevelUpPack {
public:
    std::vector<Card_Base_SO*> GetLoot(const Pack_SO_Base& pack) const override;
};

class GetLootFromLiveOpsPack : public GetLoot_Base {
public:
    std::vector<Card_Base_SO*> GetLoot(const Pack_SO_Base& pack) const override;
};

class GetLootFromNewCourtOfferRandomGuaranteed : public GetLoot_Base {
public:
    std::vector<Card_Base_SO*> GetLoot(const Pack_SO_Base& pack) const override;
};
