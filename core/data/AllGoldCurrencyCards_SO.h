#pragma once

#include "core/data/Card_GoldCurrency_SO.h"
#include "core/data/DataAsset.h"

#include <memory>
#include <vector>

// The gold card catalogue, in authored order; it owns the cards.
class AllGoldCurrencyCards_SO {
public:
    static constexpr const char* ResourceName = "AllGoldCurrencyCards";
    static AllGoldCurrencyCards_SO& Instance() { return DataAsset<AllGoldCurrencyCards_SO>::Instance(); }

    std::vector<Card_GoldCurrency_SO*> goldCards;
    const std::vector<Card_GoldCurrency_SO*>& GoldCards() const { return goldCards; }

    // The first card with that id; a miss logs "NO ID FOUND!!!" and gives none.
    Card_GoldCurrency_SO* GetCardGoldCurrencySOByID(int id) const;

    // {"goldCards": [card, ...]}; ids must be unique.
    void Load(const engine::DataReader& data);

private:
    std::vector<std::unique_ptr<Card_GoldCurrency_SO>> cards_;
};
