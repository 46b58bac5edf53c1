#pragma once

#include "store/loot/GetLootFromRandomPack.h"

// A featured pack draws like a random pack, with the featured card as a fifth kind.
class GetLootFromFeaturedPack : public GetLootFromRandomPack {
public:
    std::vector<Card_Base_SO*> GetLoot(const Pack_SO_Base& pack) const override { return GetLootFromRandomPack::GetLoot(pack); }
    Card_Base_SO* GetCard(const Pack_Random_SO& pack) const override;
    CardType RandomizeCardType(const Pack_Random_SO& pack) const override;
};
