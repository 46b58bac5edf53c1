/*
 * Holds the cash and gold settings of a milestone pack. Pack_LevelUp_Random_SO derives from this
 * class, so its currency comes from the same flags, cards and rates.
 */
#pragma once

#include "store/packs/Pack_LevelUp_SO.h"

// Only declared here: code that converts these pointers to Card_Base_SO needs the full headers, as
// the .cpp includes them.
class Card_CashCurrency_SO;
class Card_GoldCurrency_SO;

// A milestone pack of cash or gold, or of both.
class Pack_LevelUp_Currency_SO : public Pack_LevelUp_SO {
public:
    bool giveBothCurrencyIfCurrency = false;
    // A contain flag counts in GetPossibleCards only together with its card pointer below.
    bool containsCashcurrency = false;
    bool containsGoldcurrency = false;
    // Plain pointers that this class does not delete, so the cards must outlive the pack.
    Card_CashCurrency_SO* cashCurrency = nullptr;
    Card_GoldCurrency_SO* goldCurrency = nullptr;
    float cashcurrencyDropRate = 0; // percent
    float goldcurrencyDropRate = 0; // percent

    bool GiveBothCurrencyIfCurrency() const { return giveBothCurrencyIfCurrency; }
    bool ContainsCashcurrency() const { return containsCashcurrency; }
    bool ContainsGoldcurrency() const { return containsGoldcurrency; }
    Card_CashCurrency_SO* CashCurrency() const { return cashCurrency; }
    Card_GoldCurrency_SO* GoldCurrency() const { return goldCurrency; }
    float CashcurrencyDropRate() const { return cashcurrencyDropRate; }
    float GoldcurrencyDropRate() const { return goldcurrencyDropRate; }

    // Derived packs report their own kind, so a test for this value does not match them, while a
    // cast to this class does.
    PackTypes packType() const override { return PackTypes::LEVEL_UP_PACK_CURRENCY; }
    // The cash card, then the gold card (each when contained).
    std::vector<Card_Base_SO*> GetPossibleCards() const override;
    std::vector<Card_Base_SO*> GetLoot() const override;
    std::vector<Card_Base_SO*> GetLootForAdAfterPackOpening() const override;
};
