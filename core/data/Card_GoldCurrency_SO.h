#pragma once

#include "core/data/Card_Currency_SO.h"

// A gold card with a fixed amount.
class Card_GoldCurrency_SO : public Card_Currency_SO {
public:
    double goldAmount = 0;

    CardType type() const override { return CardType::GoldCard; }
    using Card_Base_SO::type;
    std::string LocalizedName() const override;
    double CashAmount() const override { return goldAmount; }
    double GoldAmount() const { return goldAmount; }

    // Base members plus goldAmount (> 0).
    void Load(const engine::DataReader& data);
};
