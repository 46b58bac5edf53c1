#pragma once

#include "core/data/Card_CashCurrency_SO.h"
#include "core/data/DataAsset.h"

#include <memory>
#include <vector>

// The cash card catalogue, in authored order; it owns the cards.
class AllCashCurrencyCards_SO {
public:
    static constexpr const char* ResourceName = "AllCashCurrencyCards";
    static AllCashCurrencyCards_SO& Instance() { return DataAsset<AllCashCurrencyCards_SO>::Instance(); }

    std::vector<Card_CashCurrency_SO*> cashCards;
    const std::vector<Card_CashCurrency_SO*>& CashCards() const { return cashCards; }

    // The first card with that id; a miss logs "NO ID FOUND!!!" and gives none.
    Card_CashCurrency_SO* GetCardCashCurrencySOByID(int id) const;

    // {"cashCards": [card, ...]}; ids must be unique.
    void Load(const engine::DataReader& data);

private:
    std::vector<std::unique_ptr<Card_CashCurrency_SO>> cards_;
};
