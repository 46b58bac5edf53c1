/*
 * Lists the cards of a fixed milestone pack and passes the pack to
 * GetLootFromLevelUpGuaranteedPack for its loot.
 */
#include "store/packs/Pack_LevelUp_Guaranteed_SO.h"

#include "store/loot/FixedPackLoot.h"

std::vector<Card_Base_SO*> Pack_LevelUp_Guaranteed_SO::GetPossibleCards() const {
    std::vector<Card_Base_SO*> result;
    // The count only decides whether a card is listed: a pair with count 3 adds its card once.
    for (const CardSoCountPair& pair : cards)
        if (pair.card && pair.count > 0) result.push_back(pair.card);
    return result;
}

std::vector<Card_Base_SO*> Pack_LevelUp_Guaranteed_SO::GetLoot() const { return GetLootFromLevelUpGuaranteedPack().GetLoot(*this); }

std::vector<Card_Base_SO*> Pack_LevelUp_Guaranteed_SO::GetLootForAdAfterPackOpening() const {
    return GetLootFromLevelUpGuaranteedPack().GetLootForAdAfterPackOpened(*this);
}
