/*
 * Joins the drawn cards of RandomPackContents with the cash and gold cards inherited from the
 * currency pack, and leaves the draw to GetLootFromLevelUpRandomPack.
 */
#include "store/packs/Pack_LevelUp_Random_SO.h"

#include "core/data/Card_CashCurrency_SO.h"
#include "core/data/Card_GoldCurrency_SO.h"
#include "store/loot/GetLootFromLevelUpRandomPack.h"

std::vector<Card_Base_SO*> Pack_LevelUp_Random_SO::GetPossibleCards() const {
    std::vector<Card_Base_SO*> cards;
    // The drawn cards must go in before the currency to keep the promised order. The currency
    // pack's own GetPossibleCards is not called, so a change to its flag checks has to be made
    // here too.
    AppendPossibleDrawnCards(cards);
    if (containsCashcurrency && cashCurrency) cards.push_back(cashCurrency);
    if (containsGoldcurrency && goldCurrency) cards.push_back(goldCurrency);
    return cards;
}

std::vector<Card_Base_SO*> Pack_LevelUp_Random_SO::GetLoot() const { return GetLootFromLevelUpRandomPack().GetLoot(*this); }

std::vector<Card_Base_SO*> Pack_LevelUp_Random_SO::GetLootForAdAfterPackOpening() const {
    return GetLootFromLevelUpRandomPack().GetLootForAdAfterPackOpened(*this);
}

Rarity Pack_LevelUp_Random_SO::GetBestRarity() const { return BestRarity(false); }
