#pragma once

#include "store/packs/Pack_LevelUp_SO.h"

struct CardSoCountPair {
    Card_Base_SO* card = nullptr;
    int count = 0;
};

// A milestone pack of fixed cards and counts.
class Pack_LevelUp_Guaranteed_SO : public Pack_LevelUp_SO {
public:
    std::vector<CardSoCountPair> cards;

    const std::vector<CardSoCountPair>& Cards() const { return cards; }

    PackTypes packType() const override { return PackTypes::LEVEL_UP_PACK_GUARANTEED; }
    // The card of every pair with a count above 0, in list order.
    std::vector<Card_Base_SO*> GetPossibleCards() const override;
    std::vector<Card_Base_SO*> GetLoot() const override;
    std::vector<Card_Base_SO*> GetLootForAdAfterPackOpening() const override;
};
