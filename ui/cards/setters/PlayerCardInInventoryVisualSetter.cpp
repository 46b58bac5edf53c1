/*
 * Draws the player card of the inventory grid on top of the lockable card: a grey portrait until
 * the player is unlocked, the court marker right after the lock, and a redraw when the shown
 * player stars up. The star-up handler compares the event's player with playerCard_, so a card
 * that has not been given a player ignores the event.
 */
#include "ui/cards/setters/PlayerCardInInventoryVisualSetter.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"

void PlayerCardInInventoryVisualSetter::SetCardProperties(Card_Player_SO& playerCard, bool useLocked) {
    PlayerCardLockableWithImageVisualSetter::SetCardProperties(playerCard, useLocked);
    SetCourtIcon();
}

void PlayerCardInInventoryVisualSetter::SetCardSprite(Card_Base_SO& card) {
    PlayerCardLockableWithImageVisualSetter::SetCardSprite(card);
    if (!playerTextureImage || !playerCard_) return;
    // Both branches write the material, so a card reused for an unlocked player does not keep the
    // grey of the one before.
    playerTextureImage->material = playerCard_->GetLockStatus() == LockStatus::UNLOCKED
                                       ? std::string()
                                       : GameContstansHolder_SO::Instance().UiGrayScaleMaterial();
}

bool PlayerCardInInventoryVisualSetter::SetNewCardIcon(Card_Base_SO& card) {
    // The type test has to come first: the static_cast is valid only for a player card.
    if (card.type() != CardType::PlayerCard ||
        static_cast<Card_Player_SO&>(card).GetLockStatus() != LockStatus::UNLOCKED) {
        return false;
    }
    return PlayerCardLockableWithImageVisualSetter::SetNewCardIcon(card);
}

void PlayerCardInInventoryVisualSetter::OnEnable() {
    PlayerCardLockableWithImageVisualSetter::OnEnable();
    // Held in the base's subscriptions_, which its OnDisable clears, so no override of OnDisable
    // is needed here.
    subscriptions_.Add(UIEventManager::OnPlayerStarUp, this, &PlayerCardInInventoryVisualSetter::OnStarUp);
}

void PlayerCardInInventoryVisualSetter::OnStarUp(Card_Player_SO* player) {
    if (!player || player != playerCard_) return;
    VDebug::Log(player->CardName() + " STAR UP");
    RefreshCounts();
    SetStarUpReadyIcon();
    SetStarUpReadyBackground();
}
