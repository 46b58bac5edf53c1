/*
 * Adds the featured card to the level-up random pack's possible cards and draws through
 * GetLootFromLevelUpFeaturedPack.
 */
#include "store/packs/Pack_LevelUp_Featured_SO.h"

#include "store/loot/GetLootFromLevelUpRandomPack.h"

std::vector<Card_Base_SO*> Pack_LevelUp_Featured_SO::GetPossibleCards() const {
    std::vector<Card_Base_SO*> cards = Pack_LevelUp_Random_SO::GetPossibleCards();
    // Comes after cash and gold and is not compared with the cards before it, so one that is also
    // in a list appears twice.
    if (featuredCard) cards.push_back(featuredCard);
    return cards;
}

std::vector<Card_Base_SO*> Pack_LevelUp_Featured_SO::GetLoot() const { return GetLootFromLevelUpFeaturedPack().GetLoot(*this); }

std::vector<Card_Base_SO*> Pack_LevelUp_Featured_SO::GetLootForAdAfterPackOpening() const {
    return GetLootFromLevelUpFeaturedPack().GetLootForAdAfterPackOpened(*this);
}
