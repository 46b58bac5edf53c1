/*
 * Turns each button's click into a fixed request on UIEventManager or EventManager, or a direct
 * call to the application. Button_Base wires the engine button to the virtual OnClick while the
 * button is enabled, so these bodies run from a click and need no wiring of their own. Nothing is
 * returned or checked here: a handler sends its request and, for some buttons, reports the click
 * to analytics afterwards.
 */
#include "ui/shell/buttons/ActionButtons.h"

#include "core/analytics/GameAnalytics.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/Application.h"

namespace {
void LogClick(ButtonClickType type) { GameAnalytics::Current().LogButtonClick(type); }
} // namespace

void Dunk_Button::OnClick() { UIEventManager::ClickOnDunkButton(); }

void FreeStyle_Button::OnClick() {
    UIEventManager::FreeStyleButtonClick();
    GameAnalytics::Current().LogFreeStyleGeneralStatus("click");
}

void NoBoosterPanelGoToStore_Button::OnClick() {
    UIEventManager::OpenStorePanel();
    UIEventManager::CloseBoosterPanel();
}

void OpenCourtUpgradePanel_Button::OnClick() {
    UIEventManager::OpenCourtUpgradePanel(QueueType::Original);
    LogClick(ButtonClickType::UpgradeCourt);
}

void OpenInventory_Button::OnClick() {
    UIEventManager::OpenInventoryPanel(InventoryOpenState::Normal, QueueType::Original, nullptr);
    LogClick(ButtonClickType::Inventory);
}

void OpenMileStones_Button::OnClick() {
    UIEventManager::OpenMileStonesPanel(QueueType::Main);
    LogClick(ButtonClickType::ProgressBar);
}

void OpenMissionPanel_Button::OnEnable() {
    // The flag goes up before the base attaches the click, so missions already count by the time
    // the button can be pressed.
    GlobalVariablesHolder_SO::Instance().PanelVisibilityVariables().SetIsMissionsButtonEnabled(true);
    Button_Base::OnEnable();
}

void OpenMissionPanel_Button::OnDisable() {
    // Lowered on every disable, so hiding the button also stops mission progress until it is
    // enabled again.
    GlobalVariablesHolder_SO::Instance().PanelVisibilityVariables().SetIsMissionsButtonEnabled(false);
    Button_Base::OnDisable();
}

void OpenMissionPanel_Button::OnClick() { UIEventManager::OpenMissionPanel(QueueType::Original); }

void OpenSettings_Button::OnClick() { UIEventManager::OpenSettingsPanel(QueueType::Main); }

void OpenStorePanelForNoAvailablePlayer_Button::OnClick() {
    UIEventManager::OpenStorePanel();
    UIEventManager::CloseInventoryPanel();
}

void OpenStorePanelWithCurrencyTab_Button::OnClick() { UIEventManager::OpenStorePanelWithCurrencyTab(); }

void OpenStorePanel_Button::OnClick() {
    UIEventManager::OpenStorePanel();
    LogClick(ButtonClickType::Store);
}

void QuitYes_Button::OnClick() { engine::Application::Quit(); }

void ChangeMap_Button::OnClick() { EventManager::ChangeMap(courtIndex); }

void BuyInAppProduct_Button::OnClick() {
    // Calling an empty std::function throws, so a click before the owner has set an action does
    // nothing.
    if (buyButtonAction) buyButtonAction();
}

void OpenStorePanelForInsufficientFunds_Button::OnClick() {
    // Until Init is called the currency is Cash, so the store would open for cash.
    UIEventManager::OpenStorePanelWithCurrencyTabForInsufficientFunds(_currencyType);
    UIEventManager::CloseInsufficientFundsPopup();
}
