/*
 * Draws a cash or gold card by choosing colour and background from the card's type. SetBackground
 * asks the virtual BackgroundOf for the sprite, so the large variant replaces only the sprites and
 * shares the rest.
 */
#include "ui/cards/setters/CurrencyCardWithImageVisualSetter.h"

#include "core/data/Card_Base_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/text/CurrencyStringConverter.h"

namespace {
// BackgroundOf returns a reference, so its "no sprite" answer needs an object that outlives the
// call; a local string would dangle.
const std::string kNone;
} // namespace

void CurrencyCardWithImageVisualSetter::SetCardName(Card_Base_SO& card) {
    if (!nameText) return;
    nameText->SetText(card.LocalizedName());
    const auto& constants = GameContstansHolder_SO::Instance();
    // A card of another type matches neither test and leaves the text in the colour it had.
    if (card.type() == CardType::CashCard) nameText->color = constants.CashCardNameColor();
    if (card.type() == CardType::GoldCard) nameText->color = constants.GoldCardNameColor();
}

void CurrencyCardWithImageVisualSetter::SetBackground(Card_Base_SO& card) {
    const std::string& sprite = BackgroundOf(card.type());
    if (!sprite.empty()) SetBackgroundSprite(sprite); // other kinds keep the background they have
}

const std::string& CurrencyCardWithImageVisualSetter::BackgroundOf(CardType type) const {
    const auto& constants = GameContstansHolder_SO::Instance();
    if (type == CardType::CashCard) return constants.SmallCashCardSprite();
    if (type == CardType::GoldCard) return constants.SmallGoldCardSprite();
    return kNone;
}

const std::string& LargeCurrencyCardWithImageVisualSetter::BackgroundOf(CardType type) const {
    const auto& constants = GameContstansHolder_SO::Instance();
    if (type == CardType::CashCard) return constants.LargeCashCardSprite();
    if (type == CardType::GoldCard) return constants.LargeGoldCardSprite();
    return kNone;
}

void CurrencyCardWithImageVisualSetter::SetCurrencyAmount(double amount) {
    if (amountText) amountText->SetText(CurrencyStringConverter::ConvertCurrencyToString(amount));
}

void CurrencyCardWithImageVisualSetter::IsCash(bool isCash) {
    // Builds on the text already shown, so a second call would add a second icon.
    // SetCurrencyAmount replaces the whole text, icon included, and a new amount therefore needs
    // this call again.
    if (amountText) amountText->SetText((isCash ? "<sprite=1>" : "<sprite=0>") + amountText->text());
}
