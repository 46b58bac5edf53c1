#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/PrimitiveMesh.h"
#include "engine/core/Subscriptions.h"
#include "engine/input/SelectableObject.h"

#include <string>

class Card_Player_SO;
class Slot_SO;

// The marker over one slot in the overview: it shows the slot's state and, tapped, opens what
// the state offers, or seats the player that is being placed.
class Overview3dSlotHud final : public engine::Component {
public:
    engine::Handle<engine::PrimitiveMesh> smallCircleMesh;
    engine::Handle<engine::input::SelectableObject> touchSelectable;

    void Init(Slot_SO& slot);
    void SetForPlacingPlayerInSlot(Card_Player_SO* placing);
    void Deactivated();
    // The tap: see the Part's routing by state.
    void OnSelect();

    // The animation state last set: "SlotActive", "SlotAvailable", "SlotReadyToBuy" or "SlotLocked".
    const std::string& state() const { return state_; }
    Slot_SO* slot() const { return slotSo; }
    Card_Player_SO* placingPlayer() const { return player; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetAnimation();

    Slot_SO* slotSo = nullptr;
    Card_Player_SO* player = nullptr;
    bool _isSelectable = false;
    bool isCameraSwitching = false;
    std::string state_;
    engine::Subscriptions subscriptions_;
};
