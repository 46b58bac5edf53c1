#pragma once

#include "core/data/CardEnums.h"
#include "store/loot/GetLootFromLevelUpPack.h"

class Pack_LevelUp_Random_SO;

// A milestone random pack: cards of rolled kinds, rarities and cards, no guaranteed player and no
// de-duplication; a drawn currency comes with the other one first when the pack gives both.
class GetLootFromLevelUpRandomPack : public GetLootFromLevelUpPack {
public:
    std::vector<Card_Base_SO*> GetLoot(const Pack_SO_Base& pack) const override;
    // Null when the rolled kind has no cards in the pack.
    virtual Card_Base_SO* GetCard(const Pack_LevelUp_Random_SO& pack) const;
    virtual CardType RandomizeCardType(const Pack_LevelUp_Random_SO& pack) const;
};

// The same with the featured card as a fifth kind.
class GetLootFromLevelUpFeaturedPack : public GetLootFromLevelUpRandomPack {
public:
    std::vector<Card_Base_SO*> GetLoot(const Pack_SO_Base& pack) const override { return GetLootFromLevelUpRandomPack::GetLoot(pack); }
    Card_Base_SO* GetCard(const Pack_LevelUp_Random_SO& pack) const override;
    CardType RandomizeCardType(const Pack_LevelUp_Random_SO& pack) const override;
};
