/*
 * Lists what a random pack may hold and passes both of its draws to a temporary strategy object.
 */
#include "store/packs/Pack_Random_SO.h"

#include "core/data/Card_CashCurrency_SO.h"
#include "core/data/Card_GoldCurrency_SO.h"
#include "store/loot/GetLootFromRandomPack.h"

std::vector<Card_Base_SO*> Pack_Random_SO::GetPossibleCards() const {
    std::vector<Card_Base_SO*> cards;
    AppendPossibleDrawnCards(cards);
    // A contained currency whose card is not set is skipped, so no null enters the list here.
    if (containsHardCurrency && hardCurrencyCard) cards.push_back(hardCurrencyCard);
    if (containsCash && cashCard) cards.push_back(cashCard);
    return cards;
}

std::vector<Card_Base_SO*> Pack_Random_SO::GetLoot() const { return GetLootFromRandomPack().GetLoot(*this); }

std::vector<Card_Base_SO*> Pack_Random_SO::GetLootForAdAfterPackOpening() const {
    return GetLootFromRandomPack().GetLootForAdAfterPackOpened(*this);
}

// With true, a filled list of a kind the pack does not contain cannot raise the result.
Rarity Pack_Random_SO::GetBestRarity() const { return BestRarity(true); }
