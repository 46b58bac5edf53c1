#include "ui/cards/widgets/PlayerCardWithImageController.h"

#include "core/data/Card_Player_SO.h"
#include "ui/cards/setters/PlayerCardInInventoryVisualSetter.h"

PlayerCardWithImageVisualSetter* PlayerCardWithImageController::Setter() const {
    return SetterAs<PlayerCardWithImageVisualSetter>();
}

void PlayerCardWithImageController::SetVisual(Card_Base_SO& card) {
    auto* player = dynamic_cast<Card_Player_SO*>(&card);
    PlayerCardWithImageVisualSetter* setter = Setter();
    if (!player || !setter) return;
    setter->SetBasicCardProperties(*player);
    setter->SetCardProperties(*player);
}

PlayerCardInInventoryVisualSetter* PlayerCardInInventoryController::Setter() const {
    return SetterAs<PlayerCardInInventoryVisualSetter>();
}

void PlayerCardInInventoryController::SetVisual(Card_Base_SO& card) {
    auto* player = dynamic_cast<Card_Player_SO*>(&card);
    PlayerCardInInventoryVisualSetter* setter = Setter();
    if (!player || !setter) return;
    // Locks first, so that the name, picture and background below draw the locked look.
    setter->SetCardProperties(*player, true);
    PlayerCardWithImageController::SetVisual(card);
}
