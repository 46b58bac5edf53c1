/*
 * Drives the two small menus that open beside an inventory card. Init subscribes a menu to its
 * open and close events and binds its buttons; Open then stores the card, decides which buttons
 * can be pressed, and has Activate place and show the box. The button handlers work on the stored
 * card and finish with Deactivate, except that seating a player closes the menu from the request's
 * callback. Events reach a menu only between Init and OnDisable.
 */
#include "ui/cards/inventory/InventoryPopupNavigationMenus.h"

#include "core/data/BoosterTimer.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"
#include "court/audio/AudioPlayer_SO.h"
#include "engine/core/GameObject.h"
#include "ui/shell/UiRectExtension.h"

namespace {

// Screen pixels between the card's edge and the menu's box.
constexpr float kMenuOffset = 8;

// Clears earlier listeners first, so a repeated Init leaves one action per button instead of
// running it twice. This also drops listeners added elsewhere. A button that is not set is
// skipped.
void Bind(const engine::Handle<engine::Button>& button, std::function<void()> click) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(click));
}

void SetInteractable(const engine::Handle<engine::Button>& button, bool value) {
    if (button) button->interactable = value;
}

// A missing timer counts as not running, the same as an expired one.
bool Running(const std::shared_ptr<BoosterTimer>& timer) { return timer && !timer->CheckIsTimeExpired(); }

} // namespace

void InventoryPopupNavigationMenu::Init() {
    // Keeps a rectangle that was assigned beforehand; the background's own serves only as a
    // fallback.
    if (!rectTransform && bgImage) rectTransform = bgImage->GetComponent<engine::RectTransform>();
}

// The subscribed callbacks hold a pointer to this menu, so they are dropped once it is disabled.
void InventoryPopupNavigationMenu::OnDisable() { subscriptions_.Clear(); }

// Places the box next to the target, then opens the panel. Without a target rectangle, a box or a
// pointer node, the placement is skipped and the menu opens where it was. A call while the menu is
// already open moves it to the new card.
void InventoryPopupNavigationMenu::Activate(float x, float y, float z, engine::GameObject* target) {
    (void)z; // the menu lies in the screen's plane
    engine::RectTransform* box = rectTransform.Get();
    const engine::RectTransform* targetRect = target ? target->GetComponent<engine::RectTransform>() : nullptr;
    if (box && bgImage && targetRect) UiRectExtension::SetPositionByUI3DPosition(*box, {x, y}, kMenuOffset, *bgImage.Get(), *targetRect);
    OpenPanel();
    isActive = true;
}

void InventoryPopupNavigationMenu::Deactivate() {
    // Close events can arrive while the menu is shut, and a handler may follow one of them.
    // Without this check the exit sound would play each time.
    if (!isActive) return;
    AudioPlayer_SO::Instance().PlaySound(FxSoundType::Click_ExitPanel, FxSoundGroup::Click, false);
    ClosePanel();
    isActive = false;
}

void InventoryPopupNavigationMenu::OpenPanel() {
    AudioPlayer_SO::Instance().PlaySound(FxSoundType::Click_Soft, FxSoundGroup::Click, false);
    Panel_Base::OpenPanel();
}

// Both open events lead to the same Open; the one without a slot passes null, which later decides
// what the assign button does.
void InventoryPlayerPopupNavigationMenu::Init() {
    InventoryPopupNavigationMenu::Init();
    subscriptions_.Add(UIEventManager::OnOpenInventoryPlayerPopUpNavigationMenu, this,
                       [this](Card_Player_SO* card, engine::Vector3 position, engine::GameObject* target) {
                           Open(card, nullptr, position, target);
                       });
    subscriptions_.Add(UIEventManager::OnOpenInventoryPlayerPopUpNavigationMenuWithSlot, this,
                       [this](Card_Player_SO* card, Slot_SO* slot, engine::Vector3 position, engine::GameObject* target) {
                           Open(card, slot, position, target);
                       });
    subscriptions_.Add(UIEventManager::OnCloseInventoryPlayerPopUpNavigationMenu, this, [this] { Deactivate(); });
    Bind(detailsButton, [this] { OnOpenPlayerDetails(); });
    Bind(compareButton, [this] { OnClickCompare(); });
    Bind(assigntoslotButton, [this] { OnClickAssignToSlot(); });
}

void InventoryPlayerPopupNavigationMenu::Open(Card_Player_SO* card, Slot_SO* slot, engine::Vector3 position,
                                              engine::GameObject* target) {
    // Card and slot are overwritten together on every opening, so a slot from an earlier opening
    // cannot be applied to this card. A missing or locked card leaves compare and assign disabled,
    // while details is not touched.
    player = card;
    slotso = slot;
    const bool unlocked = card && card->GetLockStatus() == LockStatus::UNLOCKED;
    SetInteractable(compareButton, unlocked);
    SetInteractable(assigntoslotButton, unlocked);
    Activate(position.x, position.y, position.z, target);
}

void InventoryPlayerPopupNavigationMenu::OnOpenPlayerDetails() {
    UIEventManager::OpenPlayerDetailsPanel(player, QueueType::Original, slotso);
    Deactivate();
}

void InventoryPlayerPopupNavigationMenu::OnClickCompare() {
    // The compare state is announced before the player is sent, so listeners learn of the mode
    // first and then get the player to fill it.
    UIEventManager::ChangeInventoryState(InventoryState::Compare);
    UIEventManager::Player1AddedForInventoryCompare(player);
    Deactivate();
}

// A menu opened for a slot seats the player there directly; otherwise the player still has to pick
// one in the overview.
void InventoryPlayerPopupNavigationMenu::OnClickAssignToSlot() {
    if (slotso)
        AssignToSlot();
    else
        OpenSlots();
}

void InventoryPlayerPopupNavigationMenu::AssignToSlot() {
    // Read before the seat: seating makes the slot active, which already takes the camera to the
    // court view, and the overview's bar would stay up over it.
    const bool fromOverview = GlobalVariablesHolder_SO::Instance().gameState.mainState == MainState::Overview;
    // The follow-up runs in the callback: the inventory closes, the overview's bar is exchanged
    // for the player's if the request began there, and the menu closes last. Until the callback is
    // called, the menu stays open.
    EventManager::RequestAssignCharacterToSlot(
        slotso, player,
        [this, fromOverview] {
            UIEventManager::CloseInventoryPanel();
            if (fromOverview) {
                UIEventManager::CloseOverviewLowerNavigationPanel();
                UIEventManager::OpenPlayerLowerNavigationPanel();
                EventManager::SwitchToGameView();
            }
            Deactivate();
        },
        true, true);
}

void InventoryPlayerPopupNavigationMenu::OpenSlots() {
    // Copied because the member changes when the menu opens for another card, while the callback
    // must go on with the player it was started for.
    Card_Player_SO* placing = player;
    EventManager::RequestAssignCharacterToSlot(
        nullptr, placing,
        [this, placing] {
            // Here the state is read when the callback runs, unlike in AssignToSlot. From the game
            // view the camera first has to switch to the overview; anywhere else the slots are put
            // straight into placing mode.
            if (GlobalVariablesHolder_SO::Instance().gameState.mainState == MainState::Game)
                EventManager::SwitchToOverviewForPlacigPlayerInSlot(placing);
            else
                UIEventManager::SetOverviewSlotsUiToPlacingPlayer(placing);
            UIEventManager::CloseInventoryPanel();
            UIEventManager::ClosePlayerLowerNavigationPanel();
            Deactivate();
        },
        true, true);
}

void InventoryBoosterPopupNavigationMenu::Init() {
    InventoryPopupNavigationMenu::Init();
    VDebug::Log("InventoryBoosterPopupNavigationMenu: the skip button opens the cooldown skip panel");
    subscriptions_.Add(UIEventManager::OnOpenInventoryBoosterPopUpNavigationMenu, this,
                       [this](Card_Booster_SO* card, engine::Vector3 position, engine::GameObject* target) {
                           Open(card, position, target);
                       });
    subscriptions_.Add(UIEventManager::OnCloseInventoryBoosterPopUpNavigationMenu, this, [this] { Deactivate(); });
    Bind(detailsButton, [this] { OnClickDetails(); });
    Bind(useboosterButton, [this] { OnClickUseBooster(); });
    Bind(skipcooldownButton, [this] { OnClickSkipCooldown(); });
}

void InventoryBoosterPopupNavigationMenu::Open(Card_Booster_SO* card, engine::Vector3 position,
                                               engine::GameObject* target) {
    booster_so = card;
    if (card) {
        // Use and skip exclude each other: use needs a cooldown that is not running, skip needs
        // one that is. With no cards owned and no timer running, both are disabled.
        SetInteractable(useboosterButton, CanUse(*card));
        SetInteractable(skipcooldownButton, Running(card->GetCooldownBoosterTimer()));
    }
    Activate(position.x, position.y, position.z, target);
}

void InventoryBoosterPopupNavigationMenu::OnClickDetails() {
    UIEventManager::OpenBoosterDetailsPanel(booster_so, QueueType::Original);
    Deactivate();
}

bool InventoryBoosterPopupNavigationMenu::CanUse(Card_Booster_SO& card) {
    // A booster cools down before it runs again: its cooldown is skipped by gold or an ad, not by a card.
    return !Running(card.GetActiveBoosterTimer()) && !Running(card.GetCooldownBoosterTimer()) &&
           card.CardCount().Value() > 0;
}

void InventoryBoosterPopupNavigationMenu::OnClickUseBooster() {
    // Tested again on the click, because the button's state dates from the opening and a timer or
    // the count may have changed since. The menu closes whether or not the booster was used.
    if (booster_so && CanUse(*booster_so)) booster_so->UseBooster();
    Deactivate();
}

void InventoryBoosterPopupNavigationMenu::OnClickSkipCooldown() {
    // Skips nothing by itself: it passes the card to the skip panel, and this menu closes.
    UIEventManager::OpenBoosterCooldownSkipPanel(booster_so);
    Deactivate();
}
