/*
 * Ties a tag to one card and destroys the tag's object once that card counts as seen. Only a
 * player card subscribes to events; a tag for another kind of card stays until it is disabled.
 */
#include "ui/shell/hud/NewCardIcon.h"

#include "core/data/CardEnums.h"
#include "core/data/Card_Player_SO.h"
#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void NewCardIcon::Init(Card_Base_SO* card) {
    VDebug::Log("NewCardIcon - Init");
    cardSO = card;
    // Init may be called again for another card, so the old card's subscriptions go first.
    subscriptions_.Clear();
    if (!card || card->type() != CardType::PlayerCard) return;
    subscriptions_.Add(UIEventManager::OnOpenInventoryPlayerPopUpNavigationMenu, this, &NewCardIcon::OnMenuOpened);
    subscriptions_.Add(UIEventManager::OnPlayerStarUp, this, &NewCardIcon::OnPlayerStarUp);
}

void NewCardIcon::OnMenuOpened(Card_Player_SO* player, engine::Vector3, engine::GameObject*) { RemoveFor(player); }

void NewCardIcon::OnPlayerStarUp(Card_Player_SO* player) { RemoveFor(player); }

void NewCardIcon::RemoveFor(const Card_Base_SO* card) {
    // Both events are sent for whichever player is concerned, so the card is compared by pointer.
    if (!card || card != cardSO) return;
    subscriptions_.Clear();
    gameObject().scene().Destroy(gameObject());
}

void NewCardIcon::OnDisable() {
    VDebug::Log("NewCardIcon - OnDisable");
    subscriptions_.Clear();
    gameObject().scene().Destroy(gameObject());
}
