#pragma once

#include "store/packs/Pack_SO_Base.h"
#include "store/packs/RandomPackContents.h"

class Card_CashCurrency_SO;
class Card_GoldCurrency_SO;

// A pack of a random number of cards, each of a random kind, rarity and card.
class Pack_Random_SO : public Pack_SO_Base, public RandomPackContents {
public:
    bool containsCash = false;
    bool containsHardCurrency = false;
    float hardCurrencyDropRate = 0; // percent
    float cashDropRate = 0;         // percent
    Card_CashCurrency_SO* cashCard = nullptr;
    Card_GoldCurrency_SO* hardCurrencyCard = nullptr;

    void SetHardCurrencyDropRate(float rate) { hardCurrencyDropRate = rate; }
    void SetCashDropRate(float rate) { cashDropRate = rate; }

    PackTypes packType() const override { return PackTypes::Random_Pack; }
    // Player lists, booster lists, then gold, then cash (each when contained).
    std::vector<Card_Base_SO*> GetPossibleCards() const override;
    bool IsResourceAvailable() const override { return true; }
    std::vector<Card_Base_SO*> GetLoot() const override;
    std::vector<Card_Base_SO*> GetLootForAdAfterPackOpening() const override;
    void SetCardCountMultiplier(float multiplier) override { MultiplyCardCounts(multiplier); }

    Rarity GetBestRarity() const;
};
