#pragma once

#include "store/loot/GetLootFromRandomPack.h"

// A guaranteed-in-X pack: a random pack that, on its guaranteed opening, holds a card of its best
// rarity. The opener advances the counter.
class GetLootFromRandomPackGuaranteedInX : public GetLootFromRandomPack {
public:
    GetLootFromRandomPackGuaranteedInX() { packType = PackTypes::Random_GuaranteedInX_Pack; }

    std::vector<Card_Base_SO*> GetLoot(const Pack_SO_Base& pack) const override;
    // A player or booster card of that rarity (freshly rolled kind); null, with an error line, when
    // the pack has neither list.
    Card_Base_SO* GetCard(const Pack_Random_SO& pack, Rarity rarity) const;
    using GetLootFromRandomPack::GetCard;
};
