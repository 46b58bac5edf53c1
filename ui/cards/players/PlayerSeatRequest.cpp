/*
 * Turns a seat press into an assignment request and a callback that does all the screen changes,
 * so nothing closes here until the request calls back. Both branches send the same request, one
 * with a slot and one with null. They differ in when they read the main state: Seat takes it
 * before asking, Place inside the callback.
 */
#include "ui/cards/players/PlayerSeatRequest.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"

namespace {

MainState CurrentMainState() { return GlobalVariablesHolder_SO::Instance().gameState.mainState; }

void Seat(Slot_SO& slot, Card_Player_SO& player, std::function<void()> closeScreen) {
    // Read before the seat: seating makes the slot active, which already moves the camera to the
    // court view.
    const bool fromOverview = CurrentMainState() == MainState::Overview;
    // Copied out so that the callback carries a plain number and needs no reference to the slot.
    const int index = slot.Index();
    EventManager::RequestAssignCharacterToSlot(
        &slot, &player,
        [closeScreen = std::move(closeScreen), fromOverview, index] {
            closeScreen();
            UIEventManager::CloseInventoryPanel();
            UIEventManager::CloseOverviewLowerNavigationPanel();
            UIEventManager::OpenPlayerLowerNavigationPanel();
            if (fromOverview) EventManager::SwitchToGameViewWithSlot(index);
        },
        true, true);
}

void Place(Card_Player_SO& player, std::function<void()> closeScreen) {
    Card_Player_SO* placing = &player;
    EventManager::RequestAssignCharacterToSlot(
        nullptr, placing,
        [closeScreen = std::move(closeScreen), placing] {
            // The state is read as the callback runs: the court view must first switch to the
            // overview, while the overview only changes its slot markers. In other states neither
            // happens, yet the screens still close.
            if (CurrentMainState() == MainState::Game)
                EventManager::SwitchToOverviewForPlacigPlayerInSlot(placing);
            else if (CurrentMainState() == MainState::Overview)
                UIEventManager::SetOverviewSlotsUiToPlacingPlayer(placing);
            closeScreen();
            UIEventManager::CloseInventoryPanel();
            UIEventManager::ClosePlayerLowerNavigationPanel();
        },
        true, true);
}

} // namespace

void PlayerSeatRequest::Request(Slot_SO* slot, Card_Player_SO& player, std::function<void()> closeScreen) {
    if (slot)
        Seat(*slot, player, std::move(closeScreen));
    else
        Place(player, std::move(closeScreen));
}
