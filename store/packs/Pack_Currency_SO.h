#pragma once

#include "store/packs/Pack_SO_Base.h"

class Card_Currency_SO;

// A pack of one cash or gold card: what the currency store items give.
class Pack_Currency_SO : public Pack_SO_Base {
public:
    Card_Currency_SO* currencySO = nullptr;

    bool IsCashPack() const;
    double AmountToGive() const;
    // The income minutes a cash pack grants; -1 for a gold pack.
    int MinutesToGiveForCash() const;
    float HoursToGiveForCash() const;

    std::vector<Card_Base_SO*> GetLoot() const override;
    // Not offered for currency packs: std::logic_error.
    std::vector<Card_Base_SO*> GetLootForAdAfterPackOpening() const override;
};
