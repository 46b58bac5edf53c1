#include "core/data/AllGoldCurrencyCards_SO.h"

#include "engine/core/Log.h"

Card_GoldCurrency_SO* AllGoldCurrencyCards_SO::GetCardGoldCurrencySOByID(int id) const {
    for (Card_GoldCurrency_SO* card : goldCards)
        if (card->Id() == id) return card;
    engine::Log::Error("NO ID FOUND!!!");
    return nullptr;
}

void AllGoldCurrencyCards_SO::Load(const engine::DataReader& data) {
    cards_ = LoadDefinitionList<Card_GoldCurrency_SO>(data["goldCards"]);
    goldCards = Pointers(cards_);
}
