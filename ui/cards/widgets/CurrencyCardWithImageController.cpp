/*
 * Draws a currency card by filling in the setter's basics, its cash amount and the cash flag.
 */
#include "ui/cards/widgets/CurrencyCardWithImageController.h"

#include "core/data/Card_Currency_SO.h"
#include "ui/cards/setters/CurrencyCardWithImageVisualSetter.h"

CurrencyCardWithImageVisualSetter* CurrencyCardWithImageController::Setter() const {
    return SetterAs<CurrencyCardWithImageVisualSetter>();
}

void CurrencyCardWithImageController::SetVisual(Card_Base_SO& card, bool isCash) {
    auto* currency = dynamic_cast<Card_Currency_SO*>(&card);
    CurrencyCardWithImageVisualSetter* setter = Setter();
    // A card or setter of another kind fails its cast to null, and nothing is drawn.
    if (!currency || !setter) return;
    setter->SetBasicCardProperties(*currency);
    setter->SetCurrencyAmount(currency->CashAmount());
    setter->IsCash(isCash);
}
