/*
 * Declares the inventory panel as both a member of the panel queue and the host its filter
 * dropdown reports to. The public handles are the scene parts it works on and have to be filled
 * before Init, which reads them to build the card view and attach the listeners. What was asked
 * for, what mode is current and who is being compared are kept as separate fields, since events
 * can change one without the others.
 */
#pragma once

#include "ui/cards/inventory/InventoryCardsUI.h"
#include "ui/cards/inventory/InventoryFilterDropdownController.h"
#include "ui/shell/Queue_Object_Panel_Base.h"
#include "core/events/HubArguments.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <array>
#include <memory>
#include <vector>

class Card_Player_SO;
class LayoutHelperManager;
class ReferenceManager;
class Slot_SO;

// The inventory: every card the game knows in two tabs (players, boosters), filtered and sorted by
// its dropdown, with a count line and a menu per card. Besides browsing it picks a player for a
// slot and the second player of a comparison; the reason comes with the open request.
class InventoryUIManager : public Queue_Object_Panel_Base, public InventoryFilterDropdownHost {
public:
    // In normalised scroll units, where the whole range runs from 0 to 1, so the menus stay open
    // for moves of up to a hundredth of the list's travel.
    static constexpr float scrollviewThresholdValue = 0.01f;

    engine::Handle<engine::Toggle> playerTabButton, consumableTabButton;
    engine::Handle<engine::Text> playerTabButtonText, consumableTabButtonText, assignPlayerTabText;
    // Opposite groups: when one is shown the other is hidden.
    std::vector<engine::Handle<engine::GameObject>> assignPlayerGOs, notassignPlayerGOs;
    // Used as patterns: their size and position are copied to the scroll view, and they are not
    // changed themselves.
    engine::Handle<engine::RectTransform> assignPlayerScrollViewRect, notassignPlayerScrollViewRect;
    engine::Handle<engine::Text> cardCountText;
    engine::Handle<InventoryFilterDropdownController> inventoryFilterDropdownController;
    engine::Handle<engine::GameObject> cardsParent;
    UiObjectPool::Template playerCard, boosterCard;
    engine::Handle<LayoutHelperManager> layoutHelperManager;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::GameObject> noAvailablePlayerPanel;

    // Called once by the UI start-up.
    void Init(ReferenceManager& referenceManager);
    void OnDisable() override;

    void OpenPanel() override;
    void ClosePanel() override;
    void ShowPanel() override;
    void HidePanel() override;
    void OnAndroidBackButtonClicked() override;
    void AddPanelToQueue(QueueType type) override;
    // Does nothing while the inventory's visibility flag is off.
    void Tick(float deltaTime);

    void OnClickPlayerButton(bool isToggleOn);
    void OnClickBoosterButton(bool isToggleOn);
    void OnScrollViewValueChanged(engine::Vector2 position);
    void OnEmptyAreaClicked();
    void CloseNavigationMenus();

    // InventoryFilterDropdownHost
    void ShowFilteredCards(const std::vector<Card_Base_SO*>& cards, bool playerTab) override;
    void CloseCardMenus() override { CloseNavigationMenus(); }

    // Null until Init has run; the panel keeps ownership.
    InventoryCardsUI* InventoryCardsUi() const { return inventoryCardsUi.get(); }
    InventoryOpenState CurrentInventoryOpenState() const { return currentInventoryOpenState; }
    InventoryState GetInventoryState() const { return inventoryState; }
    // Null when the request named no slot, and again after the panel closes.
    Slot_SO* Slot() const { return slot; }
    // Filled in order: a null second entry beside a set first one means the panel is waiting for
    // the other player.
    const std::array<Card_Player_SO*, 2>& PlayersToCompare() const { return playersToCompare; }
    bool IsPlayerTabActive() const { return isPlayerTabActive; }

private:
    // Stores the request and queues the panel; if it is already open, the new mode is applied at
    // once.
    void OpenInventory(InventoryOpenState state, QueueType type, Slot_SO* slotSo);
    void SetInventory(InventoryOpenState state, Slot_SO* slotSo);
    void InventoryStateChanged(InventoryState state);
    void AddPlayerForCompare(Card_Player_SO* player);
    void ReturnToFirstState();
    void ActivateAssignPlayerTab(bool activate);
    void ClearFiltersAndRebuild();
    void SetTabCaptions(bool playerTab);
    void SetPlayerCardCount(const std::vector<Card_Player_SO*>& cards);
    void SetBoosterCardCount(const std::vector<Card_Booster_SO*>& cards);

    ReferenceManager* referenceManager = nullptr;
    std::unique_ptr<InventoryCardsUI> inventoryCardsUi;
    engine::Subscriptions subscriptions_;
    Slot_SO* slot = nullptr;
    // The tab a normal opening returns to; it survives closing. An opening limited to players sets
    // it to true, while a comparison leaves it as it was.
    bool isPlayerTabActive = true;
    bool isInited = false;
    std::array<Card_Player_SO*, 2> playersToCompare{};
    // The reason given by the last open request. inventoryState below is the mode in force, which
    // an event can change on its own, so the two may differ.
    InventoryOpenState currentInventoryOpenState = InventoryOpenState::Normal;
    InventoryState inventoryState = InventoryState::Normal;
    float before = 1; // the list's vertical position at the last menu close
    // Reused by every rebuild.
    std::vector<Card_Player_SO*> shownPlayers_;
    // Filled and counted separately from the players, so rebuilding one tab leaves the other's
    // list as it was.
    std::vector<Card_Booster_SO*> shownBoosters_;
};
