#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "ui/shell/Panel_Base.h"
#include "ui/shell/hud/PlayerButtonsController.h"

#include <vector>

namespace engine {
class GameObject;
}
class Card_Player_SO;
class Fame_SO;
class PlayerButton;
class ReferenceManager;
class Slot_SO;

// The bottom bar of the court view: a button per slot of the shown court and the court-upgrade
// button. It refreshes the slot buttons four times a second, keeps the free-player marker on the
// one empty slot the new-court offer would fill, and checks every 5 s whether a new court can be
// unlocked. Opened and closed directly, never through the panel queue.
class PlayerLowerNavigationPanel : public Panel_Base {
public:
    static constexpr float playerButtonTickInterval = 0.25f;

    std::vector<PlayerButton*> playerButtons; // in slot order
    engine::Handle<engine::GameObject> courtUpgradeButton;
    float _courtAvailableCheckInterval = 5;

    void Init(ReferenceManager& referenceManager);
    void Tick(float deltaTime);
    void ShowPanel() override;
    void OnDisable() override;

    // The saved slot index of the marker, read once; -1 when none.
    int LastNewCourtOfferSlotIndex();
    const PlayerButtonsController& buttonsController() const { return playerButtonsController; }

private:
    void TickPlayerButtons(float deltaTime);
    void TickNewCourtCheck(float deltaTime);
    bool CheckFreePlayerOfferIsAvailable(const Slot_SO& slot);
    void DisableAllMarkers();
    void MapLoadCompletedHandler(bool isFirstTime);
    void ActivePlayerChangedHandler(Card_Player_SO* player);
    void ActiveSlotSwitchedHandler(Slot_SO* slot);
    void OnNewCourtOfferAccepted();
    void OnLevelIncreased(Fame_SO* fame);
    void SetCourtUpgradeButtonVisibility();
    void CheckActivePlayerIsNull();
    void StoreSlotIndex(int index);

    ReferenceManager* referenceManager_ = nullptr;
    PlayerButtonsController playerButtonsController;
    Slot_SO* activeSlot = nullptr;
    int _lastNewCourtOfferSlotIndex = -2; // not read yet
    float playerButtonTickTime = 0;
    float _courtAvailableCheckTickTime = 0;
    engine::Subscriptions subscriptions_;
};
