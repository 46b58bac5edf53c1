/*
 * Runs the inventory panel from the request to open it until it closes. Requests arrive as events,
 * are stored and queued, and SetInventory turns the stored mode into tabs, layout and a rebuilt
 * card list once the panel opens. Rebuilds go through the filter dropdown when there is one, and
 * ShowFilteredCards then passes typed lists to the card view and writes the count line. The same
 * panel also gathers two players for a comparison, a state that lasts across several events. Init
 * has to run first, since it creates the card view and makes the subscriptions.
 */
#include "ui/cards/inventory/InventoryUIManager.h"

#include "core/analytics/GameAnalytics.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/GameObject.h"
#include "ui/shell/LayoutHelperManager.h"

#include <cmath>
#include <string>

namespace {

// Handles with nothing behind them are skipped, so a group may be partly filled.
void SetShown(const std::vector<engine::Handle<engine::GameObject>>& objects, bool shown) {
    for (const auto& object : objects)
        if (object) object->SetActive(shown);
}

// Writes the shared visibility flag that Visible reads back; Tick depends on it, so opening and
// closing must both set it.
void SetVisible(bool visible) {
    GlobalVariablesHolder_SO::Instance().PanelVisibilityVariables().IsInventoryPanelVisible().SetValue(visible);
}

bool Visible() { return GlobalVariablesHolder_SO::Instance().PanelVisibilityVariables().IsInventoryPanelVisible().Value(); }

} // namespace

// The card view is created before the dropdown is set up, because ShowFilteredCards does nothing
// without it. The isInited flag comes last, so tab changes during the set-up are ignored.
void InventoryUIManager::Init(ReferenceManager& references) {
    referenceManager = &references;
    Canvas();
    inventoryCardsUi = std::make_unique<InventoryCardsUI>(InventoryCardsUI::References{
        cardsParent.Get(), playerCard, boosterCard, scrollRect.Get(), layoutHelperManager.Get()});

    subscriptions_.Add(UIEventManager::OnOpenInventoryPanel, this, &InventoryUIManager::OpenInventory);
    // A close request that arrives while the panel is not open is dropped, so ClosePanel does not
    // run on a closed panel from here.
    subscriptions_.Add(UIEventManager::OnCloseInventoryPanel, this, [this] {
        if (IsOpen) ClosePanel();
    });
    subscriptions_.Add(UIEventManager::OnChangeInventoryState, this, &InventoryUIManager::InventoryStateChanged);
    subscriptions_.Add(UIEventManager::OnPlayer1AddedForInventoryCompare, this, &InventoryUIManager::AddPlayerForCompare);
    subscriptions_.Add(UIEventManager::OnClosePlayerComparePanel, this, &InventoryUIManager::ReturnToFirstState);
    // This handler answers a question: whoever raises the event gets the current state as its
    // result.
    subscriptions_.Add(UIEventManager::OnGetInventoryState, this, [this] { return inventoryState; });

    if (engine::Toggle* tab = playerTabButton.Get()) {
        // Earlier listeners are removed first, so a tab change runs the handler once even if Init
        // is called again.
        tab->onValueChanged.RemoveAllListeners();
        tab->onValueChanged.AddListener([this](bool on) { OnClickPlayerButton(on); });
    }
    if (engine::Toggle* tab = consumableTabButton.Get()) {
        tab->onValueChanged.RemoveAllListeners();
        tab->onValueChanged.AddListener([this](bool on) { OnClickBoosterButton(on); });
    }
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->onValueChanged.RemoveAllListeners();
        scroll->onValueChanged.AddListener([this](engine::Vector2 position) { OnScrollViewValueChanged(position); });
    }

    if (InventoryFilterDropdownController* dropdown = inventoryFilterDropdownController.Get()) {
        dropdown->Init(*this);
        dropdown->OnPanelTypeChanged(true);
    }
    isInited = true;
}

// The subscriptions are made in Init, so after this the panel no longer reacts to inventory events
// until Init runs again.
void InventoryUIManager::OnDisable() { subscriptions_.Clear(); }

void InventoryUIManager::AddPanelToQueue(QueueType type) { AddToQueue(type); }

// The state and slot are stored before the queue is looked at. If the panel is queued but not yet
// open, a later request just replaces them, and OpenPanel then shows the latest one.
void InventoryUIManager::OpenInventory(InventoryOpenState state, QueueType type, Slot_SO* slotSo) {
    currentInventoryOpenState = state;
    slot = slotSo;
    // A second request while the inventory is up changes what it shows, not the queue.
    if (isOnQueue) {
        if (IsOpen) SetInventory(currentInventoryOpenState, slot);
        return;
    }
    AddPanelToQueue(type);
}

// The tabs and list are built before the base class opens the panel, so it does not open on the
// content of the previous visit.
void InventoryUIManager::OpenPanel() {
    SetVisible(true);
    SetInventory(currentInventoryOpenState, slot);
    Queue_Object_Panel_Base::OpenPanel();
}

void InventoryUIManager::ShowPanel() {
    Queue_Object_Panel_Base::ShowPanel();
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::BlackFontNoBG);
}

// Puts back the top menu theme that ShowPanel replaced, so it does not outlast the inventory.
void InventoryUIManager::HidePanel() {
    Queue_Object_Panel_Base::HidePanel();
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::Default);
}

// Resets what belongs to one visit: scroll position, menus, card view, slot and the notice panel.
// The chosen tab is kept, so the next normal opening returns to it.
void InventoryUIManager::ClosePanel() {
    Queue_Object_Panel_Base::ClosePanel();
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetNormalizedPosition({0, 1});
    // Matches the scroll position of 1 (the top) set above; with an old value the first small
    // scroll of the next visit could count as a large move.
    before = 1;
    SetVisible(false);
    CloseNavigationMenus();
    if (inventoryCardsUi) inventoryCardsUi->CloseInventory();
    slot = nullptr;
    if (engine::GameObject* panel = noAvailablePlayerPanel.Get()) panel->SetActive(false);
}

void InventoryUIManager::OnAndroidBackButtonClicked() {
    if (IsOpen) ClosePanel();
}

void InventoryUIManager::Tick(float deltaTime) {
    if (Visible() && inventoryCardsUi) inventoryCardsUi->Tick(deltaTime);
}

// Applies a mode to the panel, whether it is just opening or already up. The modes differ in which
// tab they force, whether the compare layout shows, and which inventoryState they leave behind.
void InventoryUIManager::SetInventory(InventoryOpenState state, Slot_SO* slotSo) {
    if (engine::Toggle* tab = playerTabButton.Get()) tab->gameObject().SetActive(true);
    currentInventoryOpenState = state;
    slot = slotSo;
    // The card view learns the slot before the switch below rebuilds the list.
    if (slotSo && inventoryCardsUi) inventoryCardsUi->PlayerCardInventoryOpenedFromSlot(slotSo);
    InventoryFilterDropdownController* dropdown = inventoryFilterDropdownController.Get();
    switch (state) {
    case InventoryOpenState::Compare: {
        inventoryState = InventoryState::Compare;
        ActivateAssignPlayerTab(true);
        engine::Toggle* tab = playerTabButton.Get();
        if (tab && !tab->isOn()) {
            // The tab handler rebuilds with the toggles as they stand; the comparison does not
            // count as the player's choice of tab, so a later normal opening returns to it.
            const bool chosen = isPlayerTabActive;
            tab->SetIsOn(true);
            isPlayerTabActive = chosen;
        } else {
            ClearFiltersAndRebuild();
        }
        break;
    }
    case InventoryOpenState::OnlyPlayerCard:
        // Set before the rebuild, because ClearFiltersAndRebuild picks the kind of card from it
        // when there is no dropdown.
        isPlayerTabActive = true;
        if (dropdown) dropdown->OnPanelTypeChanged(true);
        // The toggles are set without notice; otherwise the tab handler would run too, rebuild the
        // list a second time and log a button click nobody made.
        if (engine::Toggle* tab = playerTabButton.Get()) tab->SetIsOnWithoutNotify(true);
        if (engine::Toggle* tab = consumableTabButton.Get()) tab->SetIsOnWithoutNotify(false);
        SetTabCaptions(true);
        ClearFiltersAndRebuild();
        inventoryState = InventoryState::Assign;
        ActivateAssignPlayerTab(false);
        // The notice shows when no unassigned player is left to pick; ClosePanel hides it again.
        if (engine::GameObject* panel = noAvailablePlayerPanel.Get())
            panel->SetActive(!CalculatorHelper_SO::Instance().CheckIsUnassignedPlayerExist());
        break;
    case InventoryOpenState::Normal:
        if (dropdown) dropdown->OnPanelTypeChanged(isPlayerTabActive);
        if (engine::Toggle* tab = playerTabButton.Get()) tab->SetIsOnWithoutNotify(isPlayerTabActive);
        if (engine::Toggle* tab = consumableTabButton.Get()) tab->SetIsOnWithoutNotify(!isPlayerTabActive);
        SetTabCaptions(isPlayerTabActive);
        ClearFiltersAndRebuild();
        inventoryState = InventoryState::Normal;
        ActivateAssignPlayerTab(false);
        // Drops a half-made comparison, so the next player added counts as the first one.
        playersToCompare = {};
        break;
    default: break; // these modes keep the list as it stands
    }
}

// With a dropdown, the filter and sort are both reset and it does the rebuild. Without one, the
// card view is asked directly for the kind of card on the active tab.
void InventoryUIManager::ClearFiltersAndRebuild() {
    if (InventoryFilterDropdownController* dropdown = inventoryFilterDropdownController.Get())
        dropdown->ShowByFilter(InventoryFilter::none, InventorySort::None);
    else if (inventoryCardsUi)
        inventoryCardsUi->ShowInventory(isPlayerTabActive ? CardType::PlayerCard : CardType::ConsumableCard);
}

// The casts are unchecked, so playerTab must match the kind of the cards. The card view receives
// the address of a member vector, which outlives this call but is refilled by the next rebuild of
// the same tab.
void InventoryUIManager::ShowFilteredCards(const std::vector<Card_Base_SO*>& cards, bool playerTab) {
    if (!inventoryCardsUi) return;
    if (playerTab) {
        shownPlayers_.clear();
        for (Card_Base_SO* card : cards) shownPlayers_.push_back(static_cast<Card_Player_SO*>(card));
        inventoryCardsUi->ShowPlayerCards(&shownPlayers_);
        SetPlayerCardCount(shownPlayers_);
    } else {
        shownBoosters_.clear();
        for (Card_Base_SO* card : cards) shownBoosters_.push_back(static_cast<Card_Booster_SO*>(card));
        inventoryCardsUi->ShowConsumableCards(&shownBoosters_);
        SetBoosterCardCount(shownBoosters_);
    }
}

// Counts within the list as filtered, not the whole collection: 12 shown players of which 5 are
// unlocked give "5 / 12".
void InventoryUIManager::SetPlayerCardCount(const std::vector<Card_Player_SO*>& cards) {
    int unlocked = 0;
    for (const Card_Player_SO* card : cards) unlocked += card->GetLockStatus() == LockStatus::UNLOCKED;
    if (engine::Text* text = cardCountText.Get())
        text->SetText(std::to_string(unlocked) + " / " + std::to_string(cards.size()));
}

// Adds up copies, not kinds of booster: two cards with 3 and 4 copies give "7".
void InventoryUIManager::SetBoosterCardCount(const std::vector<Card_Booster_SO*>& cards) {
    long owned = 0;
    for (const Card_Booster_SO* card : cards) owned += card->CardCount().Value();
    if (engine::Text* text = cardCountText.Get()) text->SetText(std::to_string(owned));
}

void InventoryUIManager::OnClickPlayerButton(bool isToggleOn) {
    if (!isInited) return;
    if (!isToggleOn) {
        // The shown tab stays lit: a tap on it is no way to leave both tabs off.
        if (isPlayerTabActive && playerTabButton) playerTabButton->SetIsOnWithoutNotify(true);
        return;
    }
    // Set before the dropdown and card view are called, so anything that asks for the active tab
    // during the rebuild gets the new one.
    isPlayerTabActive = true;
    CloseNavigationMenus();
    if (InventoryFilterDropdownController* dropdown = inventoryFilterDropdownController.Get()) {
        dropdown->OnPanelTypeChanged(true);
        dropdown->ShowByFilter();
    } else if (inventoryCardsUi) {
        // Without a dropdown there is no filtered list to pass, hence the null.
        inventoryCardsUi->ShowPlayerCards(nullptr);
    }
    // Switched off without notice, so the booster handler does not run in answer to a tap on the
    // player tab.
    if (consumableTabButton) consumableTabButton->SetIsOnWithoutNotify(false);
    SetTabCaptions(true);
    GameAnalytics::Current().LogButtonClick(ButtonClickType::InventoryPlayers);
}

void InventoryUIManager::OnClickBoosterButton(bool isToggleOn) {
    if (!isInited) return;
    if (!isToggleOn) {
        // Same rule as on the player tab: tapping the lit tab lights it again and rebuilds
        // nothing.
        if (!isPlayerTabActive && consumableTabButton) consumableTabButton->SetIsOnWithoutNotify(true);
        return;
    }
    isPlayerTabActive = false;
    CloseNavigationMenus();
    if (InventoryFilterDropdownController* dropdown = inventoryFilterDropdownController.Get()) {
        dropdown->OnPanelTypeChanged(false);
        dropdown->ShowByFilter();
    } else if (inventoryCardsUi) {
        inventoryCardsUi->ShowConsumableCards(nullptr);
    }
    if (playerTabButton) playerTabButton->SetIsOnWithoutNotify(false);
    SetTabCaptions(false);
    GameAnalytics::Current().LogButtonClick(ButtonClickType::InventoryBoosters);
}

void InventoryUIManager::SetTabCaptions(bool playerTab) {
    const auto& constants = GameContstansHolder_SO::Instance();
    if (engine::Text* text = playerTabButtonText.Get())
        text->color = playerTab ? constants.ActiveToggleTabTextColor() : constants.DeactiveToggleTabTextColor();
    if (engine::Text* text = consumableTabButtonText.Get())
        text->color = playerTab ? constants.DeactiveToggleTabTextColor() : constants.ActiveToggleTabTextColor();
}

// Measured from the position at the last menu close, not from the last event, so slow scrolling
// adds up. Starting at 1, a step to 0.994 does nothing; the next to 0.988 is 0.012 away, closes
// the menus and becomes the new reference.
void InventoryUIManager::OnScrollViewValueChanged(engine::Vector2 position) {
    if (std::fabs(position.y - before) <= scrollviewThresholdValue) return;
    before = position.y;
    CloseNavigationMenus();
}

void InventoryUIManager::OnEmptyAreaClicked() { CloseNavigationMenus(); }

// Both menus are told to close, because this class does not track which of them is open.
void InventoryUIManager::CloseNavigationMenus() {
    UIEventManager::CloseInventoryPlayerPopUpNavigationMenu();
    UIEventManager::CloseInventoryBoosterPopUpNavigationMenu();
}

// Switches the mode and layout but leaves the card list and currentInventoryOpenState alone. Only
// Normal forgets the players picked for comparison; Compare and Assign keep them.
void InventoryUIManager::InventoryStateChanged(InventoryState state) {
    inventoryState = state;
    switch (state) {
    case InventoryState::Normal:
        ActivateAssignPlayerTab(false);
        playersToCompare = {};
        break;
    case InventoryState::Compare: ActivateAssignPlayerTab(true); break;
    case InventoryState::Assign: ActivateAssignPlayerTab(false); break;
    }
}

// Swaps between the compare layout and the usual one. The two object groups are opposites, and the
// scroll view copies its size and position from the reference rect of the chosen layout; if either
// rect is missing it stays where it is.
void InventoryUIManager::ActivateAssignPlayerTab(bool activate) {
    if (engine::Text* text = assignPlayerTabText.Get())
        text->color = GameContstansHolder_SO::Instance().ActiveToggleTabTextColor();
    SetShown(assignPlayerGOs, activate);
    SetShown(notassignPlayerGOs, !activate);
    engine::RectTransform* view = scrollRect ? scrollRect->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    const engine::RectTransform* layout = activate ? assignPlayerScrollViewRect.Get() : notassignPlayerScrollViewRect.Get();
    if (view && layout) {
        view->sizeDelta = layout->sizeDelta;
        view->anchoredPosition = layout->anchoredPosition;
    }
}

// Takes the players one event at a time. With A, A, B, C: A is stored and the compare layout
// shows, the second A is ignored, B opens the comparison of A and B, and C is ignored because both
// places are taken until a reset.
void InventoryUIManager::AddPlayerForCompare(Card_Player_SO* player) {
    if (!player) return;
    if (!playersToCompare[0]) {
        playersToCompare[0] = player;
        ActivateAssignPlayerTab(true);
        return;
    }
    if (playersToCompare[1] || player == playersToCompare[0]) return;
    ActivateAssignPlayerTab(false);
    playersToCompare[1] = player;
    const bool openedToCompare = currentInventoryOpenState == InventoryOpenState::Compare;
    // Must come before ClosePanel, which clears the slot that is passed on here.
    UIEventManager::OpenPlayerComparePanel({playersToCompare[0], playersToCompare[1]}, slot,
                                           openedToCompare ? QueueType::Main : QueueType::Original);
    if (openedToCompare && IsOpen) ClosePanel();
}

// Runs when the comparison closes. The event raised here also reaches this object through its own
// subscription, so InventoryStateChanged runs as well; the mode is already Normal by then and the
// repeat changes nothing.
void InventoryUIManager::ReturnToFirstState() {
    SetInventory(InventoryOpenState::Normal, slot);
    UIEventManager::ChangeInventoryState(InventoryState::Normal);
    playersToCompare = {};
}
