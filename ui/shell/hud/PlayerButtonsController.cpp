/*
 * Passes each active-slot switch on to the small slot buttons by position, so the order in which
 * Init receives the buttons has to be the slot order. Init collects them once, and SlotSwitched
 * pairs them with a cached list of the active map's slots.
 */
#include "ui/shell/hud/PlayerButtonsController.h"

#include "core/events/EventManager.h"
#include "ui/shell/hud/PlayerButton.h"

#include <algorithm>

void PlayerButtonsController::Init(ReferenceManager& referenceManager, const std::vector<PlayerButton*>& buttons) {
    subscriptions_.Add(EventManager::OnActiveSlotSwitched, this, &PlayerButtonsController::SlotSwitched);
    for (PlayerButton* button : buttons) {
        if (!button) continue;
        button->Init(referenceManager);
        if (auto* small = dynamic_cast<PlayerButton_Small*>(button))
            playerSmallButtons.push_back(small);
        else
            playerBigButton = button;
    }
}

void PlayerButtonsController::SlotSwitched(Slot_SO* slot) {
    // A slot outside the cached list, as after a move to another map, makes the list be fetched
    // again before the buttons are paired.
    if (slots.empty() || std::find(slots.begin(), slots.end(), slot) == slots.end())
        slots = EventManager::GetAllSlotsOfTheActiveMap();
    for (std::size_t i = 0; i < slots.size() && i < playerSmallButtons.size(); ++i) {
        if (slots[i] == slot)
            playerSmallButtons[i]->ActiveSlotSwitched(slots[i]);
        else
            playerSmallButtons[i]->SlotSwitched(slots[i]);
    }
}
