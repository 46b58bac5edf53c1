#pragma once

#include "ui/cards/setters/CardWithImageVisualSetter_Base.h"

#include "core/data/CardEnums.h"

// A cash or gold card: its translated name in the currency's colour, the currency's card
// background and the amount as money text behind the currency's icon.
class CurrencyCardWithImageVisualSetter : public CardWithImageVisualSetter_Base {
public:
    engine::Handle<engine::Text> amountText;
    engine::Handle<engine::Image> currencyIcon; // its sprite is authored

    void SetCardName(Card_Base_SO& card) override;
    void SetBackground(Card_Base_SO& card) override;
    void SetCurrencyAmount(double amount);
    // Puts the currency's icon before the amount already shown: call once, after SetCurrencyAmount.
    void IsCash(bool isCash);

protected:
    virtual const std::string& BackgroundOf(CardType type) const;
};

// The large cash or gold card of the pack-opening view.
class LargeCurrencyCardWithImageVisualSetter : public CurrencyCardWithImageVisualSetter {
protected:
    const std::string& BackgroundOf(CardType type) const override;
};
