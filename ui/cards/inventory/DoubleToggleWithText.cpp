#include "ui/cards/inventory/DoubleToggleWithText.h"

void DoubleToggleWithText::SecondToggle(bool value) {
    secondToggle_ = value;
    if (text) text->SetText(value ? secondOnText : secondOffText);
}
