/*
 * Mirrors one slot's lock state as a state name and a circle colour, and turns taps into the
 * events that fit that state. Init binds the slot, and SetForPlacingPlayerInSlot arms the marker
 * with a player, so that the next tap on an unlocked slot seats that player instead of opening the
 * slot's popup. Closing the assign panel and switching the camera set flags that OnSelect checks
 * before it acts.
 */
#include "ui/shell/hud/Overview3dSlotHud.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"

void Overview3dSlotHud::OnEnable() {
    // Handles that were set from outside are kept; only empty ones are looked up on the marker's
    // own object.
    if (!smallCircleMesh) smallCircleMesh = gameObject().GetComponent<engine::PrimitiveMesh>();
    if (!touchSelectable) touchSelectable = gameObject().GetComponent<engine::input::SelectableObject>();
    subscriptions_.Add(EventManager::OnSlotUnlocked, this, [this](Slot_SO* unlocked) {
        // The event is sent for any slot, so markers of other slots ignore it.
        if (unlocked && unlocked == slotSo) SetAnimation();
    });
    subscriptions_.Add(UIEventManager::OnCloseAssignToSlotPanel, this, [this] { _isSelectable = false; });
    subscriptions_.Add(EventManager::OnCameraSwitching, this, [this] { isCameraSwitching = true; });
    subscriptions_.Add(EventManager::OnCameraSwitched, this, [this] { isCameraSwitching = false; });
    if (engine::input::SelectableObject* selectable = touchSelectable.Get())
        selectable->onSelected.Subscribe(this, [this](engine::input::SelectableObject&) { OnSelect(); });
}

void Overview3dSlotHud::OnDisable() {
    subscriptions_.Clear();
    // The tap listener is registered directly on the selectable and not through the subscriptions,
    // so it has to be removed separately.
    if (engine::input::SelectableObject* selectable = touchSelectable.Get()) selectable->onSelected.Unsubscribe(this);
}

void Overview3dSlotHud::Init(Slot_SO& slot) {
    slotSo = &slot;
    player = nullptr;
    if (engine::input::SelectableObject* selectable = touchSelectable.Get()) selectable->SetEnabled(true);
    _isSelectable = true;
    SetAnimation();
}

void Overview3dSlotHud::SetAnimation() {
    if (!slotSo) return;
    const auto& constants = GameContstansHolder_SO::Instance();
    // Starting colour, kept only if the lock status matches none of the cases.
    engine::Color colour = constants.RarityColors()[Rarity::COMMON];
    switch (slotSo->GetLockStatus()) {
    case LockStatus::UNLOCKED:
        // An occupied slot takes the rarity colour of its player; a free one is green.
        if (const Card_Player_SO* seated = slotSo->AssignedPlayer()) {
            state_ = "SlotActive";
            colour = constants.RarityColors()[seated->GetRarity()];
        } else {
            state_ = "SlotAvailable";
            colour = {0.36f, 0.83f, 0.42f, 1};
        }
        break;
    case LockStatus::LOCKED_BUT_UNLOCKABLE:
        state_ = "SlotReadyToBuy";
        colour = {1, 0.54f, 0, 1};
        break;
    case LockStatus::LOCKED:
        state_ = "SlotLocked";
        colour = {0.42f, 0.45f, 0.5f, 1};
        break;
    }
    if (engine::PrimitiveMesh* mesh = smallCircleMesh.Get()) mesh->color = colour;
}

// Allowing selection again matters here: after a closed assign panel the next tap would otherwise
// be swallowed and the player forgotten.
void Overview3dSlotHud::SetForPlacingPlayerInSlot(Card_Player_SO* placing) {
    player = placing;
    _isSelectable = true;
}

void Overview3dSlotHud::Deactivated() {
    // Stops taps only. The slot, colour and event subscriptions stay, and Init enables the touch
    // again.
    if (engine::input::SelectableObject* selectable = touchSelectable.Get()) selectable->SetEnabled(false);
}

void Overview3dSlotHud::OnSelect() {
    // A tap during a camera switch is dropped before the flag below is looked at, so it doesn't
    // use up the tap that ends an abandoned placing.
    if (isCameraSwitching || !slotSo) return;
    if (!_isSelectable) {
        // This tap only ends the placing that was abandoned.
        _isSelectable = true;
        player = nullptr;
        return;
    }
    const engine::Vector3 at = gameObject().WorldPosition();
    switch (slotSo->GetLockStatus()) {
    case LockStatus::UNLOCKED:
        // The player is seated first, then the overview's panels give way to the court view's, and
        // last the camera goes to this slot. The pending player is cleared at the end so that a
        // later tap opens the popup. A player being placed has no effect on locked slots.
        if (player) {
            EventManager::AssignCharacterToSlot(slotSo->Id(), player->Id(), true, true, true);
            UIEventManager::CloseAssignToSlotPanel();
            UIEventManager::CloseOverviewLowerNavigationPanel();
            UIEventManager::OpenPlayerLowerNavigationPanel();
            UIEventManager::OpenUpperNavigationPanel();
            EventManager::SwitchToGameViewWithSlot(slotSo->Index());
            player = nullptr;
        } else {
            UIEventManager::OpenOverviewSlotPopUpUI(slotSo, at);
        }
        break;
    case LockStatus::LOCKED_BUT_UNLOCKABLE: UIEventManager::OpenUnlockSlotPopUp(slotSo); break;
    case LockStatus::LOCKED: UIEventManager::OpenOverviewUnlockTooltip(slotSo, at); break;
    }
}
