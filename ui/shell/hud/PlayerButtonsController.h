#pragma once

#include "engine/core/Subscriptions.h"

#include <vector>

class PlayerButton;
class PlayerButton_Small;
class ReferenceManager;
class Slot_SO;

// Tells the slot buttons which slot of the shown court is the active one.
class PlayerButtonsController {
public:
    PlayerButtonsController() = default;
    PlayerButtonsController(const PlayerButtonsController&) = delete;
    PlayerButtonsController& operator=(const PlayerButtonsController&) = delete;

    // Starts every button; the small ones take the slot-switch notices, any other is the big one.
    void Init(ReferenceManager& referenceManager, const std::vector<PlayerButton*>& buttons);
    // Handler of the active-slot switch: gives button i the shown court's slot i.
    void SlotSwitched(Slot_SO* slot);

    const std::vector<PlayerButton_Small*>& smallButtons() const { return playerSmallButtons; }

private:
    std::vector<PlayerButton_Small*> playerSmallButtons;
    PlayerButton* playerBigButton = nullptr;
    std::vector<Slot_SO*> slots;
    engine::Subscriptions subscriptions_;
};
