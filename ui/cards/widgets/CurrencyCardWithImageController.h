#pragma once

#include "ui/cards/widgets/CardWithImageController.h"

class CurrencyCardWithImageVisualSetter;

// A cash or gold card in a list: name, background and the amount behind the currency's icon.
class CurrencyCardWithImageController : public CardWithImageController {
public:
    using CardWithImageController::SetVisual;
    void SetVisual(Card_Base_SO& card, bool isCash);
    CurrencyCardWithImageVisualSetter* Setter() const;
};
