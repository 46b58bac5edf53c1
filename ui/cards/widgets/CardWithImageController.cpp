/*
 * Passes the calls on to the wired setter; with no setter wired, both methods do nothing.
 */
#include "ui/cards/widgets/CardWithImageController.h"

#include "ui/cards/setters/CardWithImageVisualSetter_Base.h"

void CardWithImageController::SetVisual(Card_Base_SO& card) {
    if (visualSetter) visualSetter->SetBasicCardProperties(card);
}

void CardWithImageController::InitOnDisable() {
    if (visualSetter) visualSetter->InitOnDisable();
}
