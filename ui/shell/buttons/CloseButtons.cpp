/*
 * Sends the close request of each screen when its button is clicked. The handlers hold no state
 * and do not touch the panels themselves; they only raise requests on UIEventManager, and
 * Button_Base decides when a click reaches them. One of them also restores what its screen had
 * taken away.
 */
#include "ui/shell/buttons/CloseButtons.h"

#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"

// Closing the banner alone would leave the player without navigation, so the upper and lower bars
// are requested again, and last of all switching to the court view is allowed. A new way of
// closing this banner has to send the same four requests.
void CloseAssignToSlotPanel_Button::OnClick() {
    UIEventManager::CloseAssignToSlotPanel();
    UIEventManager::OpenUpperNavigationPanel();
    UIEventManager::OpenOverviewLowerNavigationPanel();
    EventManager::MakeSwitchableToGameview();
}

void CloseBoosterCooldownSkipPanel_Button::OnClick() {
    UIEventManager::CloseBoosterCooldownSkipPanel();
}

void CloseBoosterDetailsPanel_Button::OnClick() {
    UIEventManager::CLoseBoosterDetailsPanel();
}

void CloseBoosterPanel_Button::OnClick() {
    UIEventManager::CloseBoosterPanel();
}

void CloseChangeLanguagePopup_Button::OnClick() {
    UIEventManager::CloseChangeLanguagePopup();
}

void CloseComparePanel_Button::OnClick() {
    UIEventManager::ClosePlayerComparePanel();
}

void CloseCourtLevelUpPanel_Button::OnClick() {
    UIEventManager::CloseCourtLevelUpPanel();
}

void CloseCourtsPanel_Button::OnClick() {
    UIEventManager::CloseCourtsPanel();
}

void CloseCourtUpgradePanel_Button::OnClick() {
    UIEventManager::CloseCourtUpgradePanel();
}

void CloseInsufficientFundsPopup_Button::OnClick() {
    UIEventManager::CloseInsufficientFundsPopup();
}

void CloseInventory_Button::OnClick() {
    UIEventManager::CloseInventoryPanel();
}

void CloseMileStonesPanel_Button::OnClick() {
    UIEventManager::CloseMileStonesPanel();
}

void CloseMissionPanel_Button::OnClick() {
    UIEventManager::CloseMissionPanel();
}

void CloseOverviewSlotPopUp_Button::OnClick() {
    UIEventManager::CloseOverviewSlotPopUpUI();
}

void ClosePlayerDetailsPanel_Button::OnClick() {
    UIEventManager::ClosePlayerDetailsPanel();
}

void CloseSettings_Button::OnClick() {
    UIEventManager::CloseSettingsPanel();
}

void CloseStoreItemDetailPanel_Button::OnClick() {
    UIEventManager::CloseStoreItemDetailPanel();
}

void CloseStorePanel_Button::OnClick() {
    UIEventManager::CloseStorePanel();
}

void CloseUpgradePanel_Button::OnClick() {
    UIEventManager::CloseUpgradePanel();
}

// Declining only closes the popup; the application quits solely through QuitYes_Button.
void QuitNo_Button::OnClick() {
    UIEventManager::CloseQuitPopup();
}
