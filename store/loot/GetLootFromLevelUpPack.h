#pragma once

#include "store/loot/GetLoot_Base.h"

// The root of the milestone packs' draws; every level-up kind has its own.
class GetLootFromLevelUpPack : public GetLoot_Base {
public:
    std::vector<Card_Base_SO*> GetLoot(const Pack_SO_Base&) const override { return {}; }
};
