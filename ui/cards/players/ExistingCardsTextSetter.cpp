/*
 * Writes the left and right counts of AvailableCardsUI as one "left/right" text behind a sprite
 * tag; without a text component nothing is computed.
 */
#include "ui/cards/players/ExistingCardsTextSetter.h"

#include "ui/cards/widgets/AvailableCardsUI.h"

void ExistingCardsTextSetter::Init(const Card_Player_SO& player) {
    engine::Text* text = existingCardsText.Get();
    if (!text) return;
    const AvailableCardsUI::Counts counts = AvailableCardsUI::CalculateLeftAndRightCounts(player);
    text_.assign("<sprite=6> ");
    text_ += std::to_string(counts.left);
    text_ += '/';
    text_ += std::to_string(counts.right);
    text->SetText(text_);
}
