/*
 * Runs the bar from two sides: events open and close it, block its input during camera moves and
 * follow the active slot, while Tick feeds two separate time counters, one for the slot buttons
 * and one for the new-court check. The saved marker index links the parts: the button refresh
 * raises it when it marks a slot, an accepted offer sets it, and loading a higher court resets it
 * to -1.
 */
#include "ui/shell/hud/PlayerLowerNavigationPanel.h"

#include "core/analytics/GameAnalytics.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/save/SaveManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/GameObject.h"
#include "ui/shell/hud/PlayerButton.h"

void PlayerLowerNavigationPanel::Init(ReferenceManager& referenceManager) {
    referenceManager_ = &referenceManager;
    subscriptions_.Add(EventManager::OnMapLoadCompleted, this, &PlayerLowerNavigationPanel::MapLoadCompletedHandler);
    subscriptions_.Add(EventManager::OnActivePlayerChanged, this, &PlayerLowerNavigationPanel::ActivePlayerChangedHandler);
    subscriptions_.Add(EventManager::OnActiveSlotSwitched, this, &PlayerLowerNavigationPanel::ActiveSlotSwitchedHandler);
    subscriptions_.Add(UIEventManager::OnShowUIAfterDunk, this, [this] { OpenPanel(); });
    subscriptions_.Add(UIEventManager::OnHideUIForDunk, this, [this] { ClosePanel(); });
    subscriptions_.Add(UIEventManager::OnClickOpenPlayerLowerNavigationPanel, this, [this] { OpenPanel(); });
    subscriptions_.Add(UIEventManager::OnClickClosePlayerLowerNavigationPanel, this, [this] { ClosePanel(); });
    subscriptions_.Add(UIEventManager::OnNewCourtOfferAccepted, this, &PlayerLowerNavigationPanel::OnNewCourtOfferAccepted);
    subscriptions_.Add(EventManager::OnCameraViewSwitching, this, [this] { DisableInteraction(); });
    subscriptions_.Add(EventManager::OnCameraViewSwitched, this, [this] { EnableInteraction(); });
    subscriptions_.Add(EventManager::OnLevelIncreased, this, &PlayerLowerNavigationPanel::OnLevelIncreased);
    playerButtonsController.Init(referenceManager, playerButtons);
    SetCourtUpgradeButtonVisibility();
}

void PlayerLowerNavigationPanel::OnDisable() { subscriptions_.Clear(); }

void PlayerLowerNavigationPanel::ShowPanel() {
    Panel_Base::ShowPanel();
    GameAnalytics::Current().LogView("main");
}

void PlayerLowerNavigationPanel::Tick(float deltaTime) {
    TickPlayerButtons(deltaTime);
    TickNewCourtCheck(deltaTime);
}

int PlayerLowerNavigationPanel::LastNewCourtOfferSlotIndex() {
    // The unread state needs its own value, because -1 is a valid saved answer meaning none.
    if (_lastNewCourtOfferSlotIndex == -2) _lastNewCourtOfferSlotIndex = SaveManager::LastNewCourtOfferSlotIndex();
    return _lastNewCourtOfferSlotIndex;
}

void PlayerLowerNavigationPanel::StoreSlotIndex(int index) {
    // The cached copy is updated along with the save, so the next slot checked in the same pass
    // already compares with the new index.
    SaveManager::LastNewCourtOfferSlotIndex(index);
    SaveManager::SaveData();
    _lastNewCourtOfferSlotIndex = index;
}

void PlayerLowerNavigationPanel::TickPlayerButtons(float deltaTime) {
    // Frame time adds up until it exceeds the interval, and the buttons then get the whole sum,
    // not the last frame's time. With frames of 0.1 s the third one reaches 0.3, so each shown
    // button is ticked with 0.3.
    playerButtonTickTime += deltaTime;
    if (playerButtonTickTime <= playerButtonTickInterval) return;
    for (PlayerButton* button : playerButtons) {
        Slot_SO* slot = button ? button->slot() : nullptr;
        if (!slot) continue;
        // A locked slot's button is hidden and gets no tick or marker check in this pass.
        if (slot->GetLockStatus() == LockStatus::LOCKED) {
            button->HideButton();
            continue;
        }
        button->ShowButton();
        button->Tick(playerButtonTickTime);
        // Storing the index makes the same slot fail the next check, so a marker is placed once
        // and then stays until it is cleared: with -1 stored, slot 1 passes and stores 1, after
        // which 1 < 1 is false. The old markers are cleared before the new one is set, which keeps
        // a single marker on the bar.
        if (CheckFreePlayerOfferIsAvailable(*slot)) {
            StoreSlotIndex(slot->Index());
            DisableAllMarkers();
            button->EnableFreePlayerOfferIndicator();
        }
    }
    playerButtonTickTime = 0;
}

void PlayerLowerNavigationPanel::DisableAllMarkers() {
    for (PlayerButton* button : playerButtons)
        if (button) button->DisableFreePlayerOfferIndicator();
}

// Besides answering, this clears the markers when the shown court comes before the court of the
// last unlocked slot. A slot qualifies only if it is unlocked and empty, lies above the stored
// index, has an id not below the last unlocked slot's, and is not on the court with index 0.
bool PlayerLowerNavigationPanel::CheckFreePlayerOfferIsAvailable(const Slot_SO& slot) {
    const auto& calculator = CalculatorHelper_SO::Instance();
    const Map_SO* court = calculator.GetActiveMap();
    const Slot_SO* last = calculator.LastUnlockedSlot();
    if (!court || !last) return false;
    if (last->Map() && court->Index() < last->Map()->Index()) DisableAllMarkers();
    return LastNewCourtOfferSlotIndex() < slot.Index() && slot.Id() >= last->Id() && court->Index() != 0 &&
           slot.GetLockStatus() == LockStatus::UNLOCKED && !slot.AssignedPlayer();
}

void PlayerLowerNavigationPanel::TickNewCourtCheck(float deltaTime) {
    _courtAvailableCheckTickTime += deltaTime;
    if (_courtAvailableCheckTickTime <= _courtAvailableCheckInterval) return;
    // The counter restarts before the event goes out, and the notice repeats at each interval for
    // as long as a court is available.
    _courtAvailableCheckTickTime = 0;
    if (Map_SO* court = CalculatorHelper_SO::Instance().CheckNewCourtIsAvailable()) EventManager::NewCourtIsAvailable(court);
}

void PlayerLowerNavigationPanel::MapLoadCompletedHandler(bool) {
    const Map_SO* court = CalculatorHelper_SO::Instance().GetActiveMap();
    // Slot indexes start over on each court, so the first visit to a higher court resets the
    // marker index and lets its slot 0 qualify (-1 < 0). Going back to an earlier court keeps the
    // stored index.
    if (court && SaveManager::LastNewCourtOfferCourtIndex() < court->Index()) {
        SaveManager::LastNewCourtOfferCourtIndex(court->Index());
        StoreSlotIndex(-1);
    }
    activeSlot = EventManager::GetActiveSlot();
    CheckActivePlayerIsNull();
}

void PlayerLowerNavigationPanel::ActivePlayerChangedHandler(Card_Player_SO*) { CheckActivePlayerIsNull(); }

void PlayerLowerNavigationPanel::ActiveSlotSwitchedHandler(Slot_SO* slot) {
    activeSlot = slot;
    CheckActivePlayerIsNull();
}

// With 4 stored, slots 0 to 4 no longer pass the marker check until a higher court is loaded.
void PlayerLowerNavigationPanel::OnNewCourtOfferAccepted() { StoreSlotIndex(4); }

void PlayerLowerNavigationPanel::OnLevelIncreased(Fame_SO*) { SetCourtUpgradeButtonVisibility(); }

void PlayerLowerNavigationPanel::SetCourtUpgradeButtonVisibility() {
    // At level 2 the button is hidden, at level 3 it shows.
    if (engine::GameObject* button = courtUpgradeButton.Get())
        button->SetActive(GlobalVariablesHolder_SO::Instance().fame.actualLevel > 2);
}

// With no active slot the upgrade button is turned off on every slot button. Otherwise only the
// button at the active slot's index is set, on if a player sits there; an index outside the list
// is ignored.
void PlayerLowerNavigationPanel::CheckActivePlayerIsNull() {
    if (!activeSlot) {
        for (PlayerButton* button : playerButtons)
            if (button) button->SetActivePlayerUpgradeButton(false);
        return;
    }
    const int index = activeSlot->Index();
    if (index >= 0 && index < static_cast<int>(playerButtons.size()) && playerButtons[index])
        playerButtons[index]->SetActivePlayerUpgradeButton(activeSlot->AssignedPlayer() != nullptr);
}
