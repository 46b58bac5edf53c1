#include "core/data/AllCashCurrencyCards_SO.h"

#include "engine/core/Log.h"

Card_CashCurrency_SO* AllCashCurrencyCards_SO::GetCardCashCurrencySOByID(int id) const {
    for (Card_CashCurrency_SO* card : cashCards)
        if (card->Id() == id) return card;
    engine::Log::Error("NO ID FOUND!!!");
    return nullptr;
}

void AllCashCurrencyCards_SO::Load(const engine::DataReader& data) {
    cards_ = LoadDefinitionList<Card_CashCurrency_SO>(data["cashCards"]);
    cashCards = Pointers(cards_);
}
