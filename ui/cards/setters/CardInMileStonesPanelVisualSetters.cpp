/*
 * Passes a card's small picture to the image on its back and writes currency amounts behind their
 * icons. In the amount texts sprite 0 stands before gold and sprite 1 before cash.
 */
#include "ui/cards/setters/CardInMileStonesPanelVisualSetters.h"

#include "core/data/Card_Player_SO.h"
#include "core/text/CurrencyStringConverter.h"
#include "ui/shell/hud/AsyncImageSpriteSetter.h"

void PlayerCardInGuaranteedMileStonesPanelVisualSetter::SetBackPlayerSprite() {
    // Without a card nothing is drawn, so the card has to be set before this call.
    if (backPlayerSpriteSetter && playerCard_) backPlayerSpriteSetter->Init(playerCard_->SmallCardVisual());
}

void BoosterCardInGuaranteedMileStonesPanelVisualSetter::SetBackPlayerSprite() {
    if (backBoosterSpriteSetter && card_) backBoosterSpriteSetter->Init(card_->SmallCardVisual());
}

void CurrencyCardMileStonesPanelVisualSetter::SetCashAndGoldCurrencyAmount(double gold, double cash) {
    // Gold comes first, then a blank and cash. Both parts are written even when one is zero; the
    // single-currency methods leave the other out.
    if (amountText)
        amountText->SetText("<sprite=0>" + CurrencyStringConverter::ConvertCurrencyToString(gold) + " <sprite=1>" +
                            CurrencyStringConverter::ConvertCurrencyToString(cash));
}

void CurrencyCardMileStonesPanelVisualSetter::SetOnlyGoldCurrencyAmount(double amount) {
    if (amountText) amountText->SetText("<sprite=0>" + CurrencyStringConverter::ConvertCurrencyToString(amount));
}

void CurrencyCardMileStonesPanelVisualSetter::SetOnlyCashCurrencyAmount(double amount) {
    if (amountText) amountText->SetText("<sprite=1>" + CurrencyStringConverter::ConvertCurrencyToString(amount));
}
