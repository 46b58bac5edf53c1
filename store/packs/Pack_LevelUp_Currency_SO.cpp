/*
 * Lists the currency cards a milestone pack may give and hands the draw to
 * GetLootFromLevelUpCurrencyPack.
 */
#include "store/packs/Pack_LevelUp_Currency_SO.h"

#include "core/data/Card_CashCurrency_SO.h"
#include "core/data/Card_GoldCurrency_SO.h"
#include "store/loot/GetLootFromLevelUpCurrencyPack.h"

std::vector<Card_Base_SO*> Pack_LevelUp_Currency_SO::GetPossibleCards() const {
    std::vector<Card_Base_SO*> cards;
    // Flag and card must both be set, so the list never holds a null. The drop rates are not
    // looked at: a contained card at 0 percent is still listed.
    if (containsCashcurrency && cashCurrency) cards.push_back(cashCurrency);
    if (containsGoldcurrency && goldCurrency) cards.push_back(goldCurrency);
    return cards;
}

std::vector<Card_Base_SO*> Pack_LevelUp_Currency_SO::GetLoot() const { return GetLootFromLevelUpCurrencyPack().GetLoot(*this); }

std::vector<Card_Base_SO*> Pack_LevelUp_Currency_SO::GetLootForAdAfterPackOpening() const {
    return GetLootFromLevelUpCurrencyPack().GetLootForAdAfterPackOpened(*this);
}
