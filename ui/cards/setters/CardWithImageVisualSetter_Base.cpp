/*
 * Fills a card object from a card definition through four virtual steps, so a derived setter can
 * replace one step and keep the order. RarityLook supplies the rarity's text colour and background
 * sprite from the shared constants. Markers are made through MakeAt, which copies the placement of
 * an authored rectangle.
 */
#include "ui/cards/setters/CardWithImageVisualSetter_Base.h"

#include "core/data/Card_Base_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "engine/core/GameObject.h"
#include "ui/shell/hud/AsyncImageSpriteSetter.h"
#include "ui/shell/hud/NewCardIcon.h"

void CardWithImageVisualSetter_Base::SetBasicCardProperties(Card_Base_SO& card) {
    SetCardName(card);
    SetCardSprite(card);
    SetBackground(card);
    SetNewCardIcon(card);
}

void CardWithImageVisualSetter_Base::SetCardName(Card_Base_SO& card) {
    if (!nameText) return;
    nameText->SetText(card.CardName());
    nameText->color = RarityLook(card).cardTextColor;
}

void CardWithImageVisualSetter_Base::SetCardSprite(Card_Base_SO& card) {
    if (cardImage) cardImage->Init(card.SmallCardVisual());
}

void CardWithImageVisualSetter_Base::SetBackground(Card_Base_SO& card) { SetBackgroundSprite(RarityLook(card).backGroundSprite); }

bool CardWithImageVisualSetter_Base::SetNewCardIcon(Card_Base_SO& card) {
    // Both references are needed below: the position is dereferenced, and calling an empty
    // std::function throws.
    if (!newCardIconPosition || !newCardIconPrefab || card.NewCardIconSeenStatus() != SeenStatus::Not_Seen) return false;
    engine::GameObject& marker = MakeAt(newCardIconPrefab, *newCardIconPosition.Get());
    // A marker without a NewCardIcon component is still left in place and reported as made.
    if (auto* icon = marker.GetComponent<NewCardIcon>()) icon->Init(&card);
    return true;
}

const PlayerUIElementsForRarity& CardWithImageVisualSetter_Base::RarityLook(const Card_Base_SO& card) {
    return GameContstansHolder_SO::Instance().RarityPlayerUiElementsDict()[card.GetRarity()];
}

engine::GameObject& CardWithImageVisualSetter_Base::MakeAt(const CardObjectTemplate& make, const engine::RectTransform& at) {
    engine::GameObject& made = make(gameObject());
    // Anchors, pivot and position are copied but not the size, so the made object keeps its own.
    // Without a RectTransform it stays where the template put it.
    if (auto* rect = made.GetComponent<engine::RectTransform>()) {
        rect->anchorMin = at.anchorMin;
        rect->anchorMax = at.anchorMax;
        rect->pivot = at.pivot;
        rect->anchoredPosition = at.anchoredPosition;
    }
    return made;
}

void CardWithImageVisualSetter_Base::SetBackgroundSprite(const std::string& sprite) {
    if (backgroundImage) backgroundImage->SetSprite(sprite);
}
