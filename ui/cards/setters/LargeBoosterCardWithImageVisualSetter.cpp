/*
 * Draws the large booster card in an owned or a locked look, chosen by Owned() from the stored
 * card. The inherited SetBasicCardProperties stores that card and then runs the picture and
 * background steps overridden here.
 */
#include "ui/cards/setters/LargeBoosterCardWithImageVisualSetter.h"

#include "core/data/Card_Base_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "ui/cards/setters/LargeCardLooks.h"

#include <string>

bool LargeBoosterCardWithImageVisualSetter::Owned() const { return card_ && card_->CardCount().Value() > 0; }

void LargeBoosterCardWithImageVisualSetter::SetBasicCardProperties(Card_Base_SO& card) {
    // Has to come first: SetBonusBackground asks Owned(), which would otherwise answer for the
    // previous card.
    BoosterCardWithImageVisualSetter::SetBasicCardProperties(card);
    SetBonusBackground();
    if (!newCardCountBG) return;
    const int added = card.NewCardCountAtLastOpen();
    // With 3 cards added the badge reads x3; with 0 it is hidden and its old text stays unseen.
    newCardCountBG->SetActive(added != 0);
    if (added != 0 && newCardsText3D) newCardsText3D->SetText("x" + std::to_string(added));
}

void LargeBoosterCardWithImageVisualSetter::SetBonusBackground() {
    const auto& constants = GameContstansHolder_SO::Instance();
    if (bonusBG)
        bonusBG->SetSprite(Owned() ? constants.LargePlayerCardUnLockedStarCountBg() : constants.LargePlayerCardLockedStarCountBg());
}

void LargeBoosterCardWithImageVisualSetter::SetBackground(Card_Base_SO& card) {
    // Ownership comes from the stored card, the rarity from the argument, so both must be the same
    // card.
    SetBackgroundSprite(Owned() ? RarityLook(card).largeBackGroundSprite
                                : GameContstansHolder_SO::Instance().LargePlayerCardLockedSprite());
}

void LargeBoosterCardWithImageVisualSetter::SetCardSprite(Card_Base_SO& card) {
    CardWithImageVisualSetter_Base::SetCardSprite(card);
    LargeCardLooks::TintView(boosterRenderTextureView.Get(), Owned());
}
