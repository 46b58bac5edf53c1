#pragma once

#include "core/data/CardEnums.h"
#include "core/data/GameEnums.h"
#include "store/loot/GetLoot_Base.h"

class Pack_Random_SO;

// The store's random packs: a guaranteed player for a new team, then cards of rolled kinds,
// rarities and cards; a gold card already in the loot is not given twice.
class GetLootFromRandomPack : public GetLoot_Base {
public:
    GetLootFromRandomPack() { packType = PackTypes::Random_Pack; }

    std::vector<Card_Base_SO*> GetLoot(const Pack_SO_Base& pack) const override;
    // Null when the rolled kind has no cards in the pack.
    virtual Card_Base_SO* GetCard(const Pack_Random_SO& pack) const;
    virtual CardType RandomizeCardType(const Pack_Random_SO& pack) const;

    // While the team has fewer unlocked players than the guarantee threshold, the unlock copies
    // (at most max) of the pack's lowest-rarity locked player go first; the count added.
    static int AddPlayerIfRequired(const Pack_Random_SO& pack, std::vector<Card_Base_SO*>& loot, int max);

protected:
    // guaranteedCopies, when given, receives how many guaranteed player copies stand first.
    std::vector<Card_Base_SO*> RandomPackLoot(const Pack_Random_SO& pack, int* guaranteedCopies = nullptr) const;
};
