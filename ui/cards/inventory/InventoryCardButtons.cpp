/*
 * Turns a tap on an inventory item into events on UIEventManager that carry the card and, for a
 * menu, the item's screen position and object. A player card's tap depends on the inventory's
 * state and on the card's lock and star-up status, while a booster's tap leads to its menu in
 * every state. Init must bind a card first, since a tap on an unbound button does nothing.
 */
#include "ui/cards/inventory/InventoryCardButtons.h"

#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

engine::Vector3 InventoryCardButton_Base::ItemScreenPosition() const {
    const auto* rt = gameObject().GetComponent<engine::RectTransform>();
    if (!rt) return {};
    const engine::Rect r = rt->rect();
    // Taking the middle of the rect keeps the pivot out of the result: x -50 with width 100 gives
    // local x 0, and so does any rect centred on the pivot.
    const engine::Vector2 centre = rt->LocalToScreen({r.x + r.width / 2, r.y + r.height / 2});
    return {centre.x, centre.y, 0};
}

void InventoryCardButton_Player::Init(Card_Player_SO& card, Slot_SO* slotSo) {
    player = &card;
    slot = slotSo;
}

void InventoryCardButton_Player::OnClick() {
    if (!player) return;
    // The check keeps the notification call to the first tap, as a further one finds the card
    // Seen.
    if (player->NewCardIconSeenStatus() != SeenStatus::Seen) {
        player->NewCardIconSeenStatus(SeenStatus::Seen);
        UIEventManager::HideAttentionNotification(AttentionNotificationType::InventoryButton, 1, false);
    }
    const bool unlocked = player->GetLockStatus() == LockStatus::UNLOCKED;
    switch (UIEventManager::GetInventoryState()) {
    case InventoryState::Normal:
        // A locked card never reaches the star-up check, and a card ready for star-up gets that
        // panel in place of the menu.
        if (!unlocked)
            UIEventManager::OpenPlayerDetailsPanel(player, QueueType::Original, slot);
        else if (player->IsStarUpReady())
            UIEventManager::OpenPlayerStarUpPanel(player, QueueType::Original);
        else
            OpenMenu();
        break;
    case InventoryState::Compare:
        if (!unlocked) break;
        UIEventManager::Player1AddedForInventoryCompare(player);
        VDebug::Log("Compare clicked");
        break;
    // Star-up readiness is not asked here, so an unlocked card leads to its menu even when it is
    // ready.
    case InventoryState::Assign:
        if (unlocked)
            OpenMenu();
        else
            UIEventManager::OpenPlayerDetailsPanel(player, QueueType::Original, slot);
        break;
    }
}

void InventoryCardButton_Player::OpenMenu() {
    engine::GameObject* item = &gameObject();
    if (slot)
        UIEventManager::OpenInventoryPlayerPopUpNavigationMenuWithSlot(player, slot, ItemScreenPosition(), item);
    else
        UIEventManager::OpenInventoryPlayerPopUpNavigationMenu(player, ItemScreenPosition(), item);
}

void InventoryCardButton_Booster::OnClick() {
    if (!booster) return;
    UIEventManager::OpenInventoryBoosterPopUpNavigationMenu(booster, ItemScreenPosition(), &gameObject());
    booster->NewCardIconSeenStatus(SeenStatus::Seen);
}
