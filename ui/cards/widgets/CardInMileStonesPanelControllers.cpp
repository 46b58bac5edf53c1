#include "ui/cards/widgets/CardInMileStonesPanelControllers.h"

#include "ui/cards/setters/CardInMileStonesPanelVisualSetters.h"

PlayerCardInMileStonesPanelVisualSetter* PlayerCardInMileStonesPanelController::Setter() const {
    return SetterAs<PlayerCardInMileStonesPanelVisualSetter>();
}

void PlayerCardInMileStonesPanelController::SetCardCount(int left, int right) {
    if (auto* setter = Setter()) setter->marks.SetCardCount(left, right);
}

void PlayerCardInMileStonesPanelController::OnPackOpened() {
    if (auto* setter = Setter()) setter->marks.PackOpened();
}

void PlayerCardInGuaranteedMileStonesPanelController::SetVisual(Card_Base_SO& card) {
    PlayerCardInMileStonesPanelController::SetVisual(card);
    if (auto* setter = SetterAs<PlayerCardInGuaranteedMileStonesPanelVisualSetter>()) setter->SetBackPlayerSprite();
}

BoosterCardInMileStonesPanelVisualSetter* BoosterCardInMileStonesPanelController::Setter() const {
    return SetterAs<BoosterCardInMileStonesPanelVisualSetter>();
}

void BoosterCardInMileStonesPanelController::SetCardCount(int left, int right) {
    if (auto* setter = Setter()) setter->marks.SetCardCount(left, right);
}

void BoosterCardInMileStonesPanelController::OnPackOpened() {
    if (auto* setter = Setter()) setter->marks.PackOpened();
}

void BoosterCardInGuaranteedMileStonesPanelController::SetVisual(Card_Base_SO& card) {
    BoosterCardInMileStonesPanelController::SetVisual(card);
    if (auto* setter = SetterAs<BoosterCardInGuaranteedMileStonesPanelVisualSetter>()) setter->SetBackPlayerSprite();
}
