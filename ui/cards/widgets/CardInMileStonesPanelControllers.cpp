/*
 * Lets the ordinary milestone drawing finish, then adds the back picture through the guaranteed
 * kind of setter, or skips that step when the item has no such setter.
 */
#include "ui/cards/widgets/CardInMileStonesPanelControllers.h"

void PlayerCardInGuaranteedMileStonesPanelController::SetVisual(Card_Base_SO& card) {
    PlayerCardInMileStonesPanelController::SetVisual(card);
    if (auto* setter = SetterAs<PlayerCardInGuaranteedMileStonesPanelVisualSetter>()) setter->SetBackPlayerSprite();
}

void BoosterCardInGuaranteedMileStonesPanelController::SetVisual(Card_Base_SO& card) {
    BoosterCardInMileStonesPanelController::SetVisual(card);
    if (auto* setter = SetterAs<BoosterCardInGuaranteedMileStonesPanelVisualSetter>()) setter->SetBackPlayerSprite();
}
