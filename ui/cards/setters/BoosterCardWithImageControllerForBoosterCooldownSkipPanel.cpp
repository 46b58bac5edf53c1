/*
 * Draws a booster through the inherited steps, then adds its owned count and ability text.
 */
#include "ui/cards/setters/BoosterCardWithImageControllerForBoosterCooldownSkipPanel.h"

#include "core/data/Card_Base_SO.h"

#include <string>

void BoosterCardWithImageControllerForBoosterCooldownSkipPanel::SetVisual(Card_Base_SO& card) {
    // Comes first because it stores the card that ShowAbility reads.
    SetBasicCardProperties(card);
    SetCardName(card);
    SetExistingCard(card.CardCount().Value());
    ShowAbility();
}

void BoosterCardWithImageControllerForBoosterCooldownSkipPanel::SetCardName(Card_Base_SO& card) {
    if (!nameText) return;
    ShowTranslatedName(*nameText.Get(), card);
    // Fixed black in place of the rarity colour that the base version sets.
    nameText->color = {0, 0, 0, 1};
}

void BoosterCardWithImageControllerForBoosterCooldownSkipPanel::SetExistingCard(int currentCardCount) {
    if (existingCardsText) existingCardsText->SetText(std::to_string(currentCardCount));
}
