/*
 * Stores the second state and, where a caption exists, switches its term to match.
 */
#include "ui/cards/inventory/DoubleToggleWithText.h"

void DoubleToggleWithText::SecondToggle(bool value) {
    secondToggle_ = value;
    if (text) text->SetTerm(value ? secondOnText : secondOffText);
}
