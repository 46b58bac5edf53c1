/*
 * Extends the ordinary player and booster drawing with what a store or pack list adds, such as the
 * number of copies given. Both overloads return without drawing when the expected setter is
 * missing, and the player one also when the card is not a player.
 */
#include "ui/cards/widgets/CardInStoreDetailControllers.h"

#include "core/data/Card_Player_SO.h"
#include "ui/cards/setters/CardInStoreDetailVisualSetters.h"
#include "ui/cards/widgets/CardCountToGiveUI.h"

PlayerCardInStoreDetailVisualSetter* PlayerCardInStoreDetailController::Setter() const {
    return SetterAs<PlayerCardInStoreDetailVisualSetter>();
}

void PlayerCardInStoreDetailController::SetVisual(Card_Base_SO& card, int cardCountToGive, bool isFeatured,
                                                  bool isLockIconActive) {
    auto* player = dynamic_cast<Card_Player_SO*>(&card);
    PlayerCardInStoreDetailVisualSetter* setter = Setter();
    if (!player || !setter) return;
    // The lock icon choice goes in through this call, since the inherited SetVisual below takes
    // only the card and cannot carry it.
    setter->SetCardProperties(*player, isLockIconActive);
    PlayerCardWithImageController::SetVisual(card);
    setter->CardCountToGive(cardCountToGive);
    setter->IsFeatured(isFeatured);
}

BoosterCardInStoreDetailVisualSetter* BoosterCardInStoreDetailController::Setter() const {
    return SetterAs<BoosterCardInStoreDetailVisualSetter>();
}

void BoosterCardInStoreDetailController::SetVisual(Card_Base_SO& card, int cardCountToGive) {
    BoosterCardInStoreDetailVisualSetter* setter = Setter();
    if (!setter) return;
    BoosterCardWithImageController::SetVisual(card);
    setter->SetExistingCard(card.CardCount().Value());
    // The badge is optional on the setter; a count of 0 hides it.
    if (setter->cardCountToGiveUI) setter->cardCountToGiveUI->Init(cardCountToGive);
}
