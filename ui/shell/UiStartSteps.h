/*
 * Fixes the order of the UI's start-up and per-frame work in two constant tables that hold names,
 * not functions. The code that builds a panel provides the matching function under the same text,
 * as AddUiShellParts does with ProvideStep and ProvideTick, so it can build and register in
 * whatever order suits it. Steps are keyed by the full call, ticks by the panel's name alone.
 * Changing the start-up order means moving a row here; renaming one means changing its provider
 * too.
 */
#pragma once

#include <array>
#include <string_view>

// The UI's start-up steps and per-frame work, in the fixed order the UI manager runs them. A step
// names the panel call it stands for; a panel that a build has not got leaves its step empty.
enum class UiPhase { BeforeServices, Init, StartBeforeServices, StartAfterServices };

// One row of the start-up table: when a call runs and the name its function is provided under. It
// is a plain aggregate of constant values, which lets the table be constexpr and its rows be
// written with braces.
struct UiStartStep {
    // A panel may have rows in more than one phase: SettingsPanel has Init as step 21 of the Init
    // phase and InitStart as the one step of StartBeforeServices.
    UiPhase phase;
    // Starts again at 1 in each phase, so a number identifies a step only together with its phase:
    // 1 is TopPanel::Init in Init but TutorialManager::Init in StartAfterServices.
    int number; // two calls of one numbered step run in the order listed
    // Views a string literal, so no text is copied and it lives as long as the program. The
    // provider has to spell it the same way.
    std::string_view call;
};

// Rows are grouped by phase in the order of UiPhase, with rising numbers inside each phase. Where
// two rows share a number, such as the two popup navigation menus at 9, they stand next to each
// other. The length is deduced from the rows, so a new row needs no count, but each row must name
// its type for that to work. The tick list below spells out its length instead: a 21st name needs
// the 20 raised, and a name removed without lowering it leaves an empty one at the end.
inline constexpr std::array kUiStartSteps = {
    UiStartStep{UiPhase::BeforeServices, 1, "LoadingPanel::Init"},
    UiStartStep{UiPhase::Init, 1, "TopPanel::Init"},
    UiStartStep{UiPhase::Init, 2, "PlayerUpgradePanel::Init"},
    UiStartStep{UiPhase::Init, 3, "PlayerLowerNavigationPanel::Init"},
    UiStartStep{UiPhase::Init, 4, "UpperNavigationPanel::InitAwake"},
    UiStartStep{UiPhase::Init, 5, "OfflineEarningsPanel::Init"},
    UiStartStep{UiPhase::Init, 6, "InventoryUIManager::Init"},
    UiStartStep{UiPhase::Init, 7, "OverviewLowerNavigationPanel::Init"},
    UiStartStep{UiPhase::Init, 8, "CourtsPanel::referenceManager"},
    UiStartStep{UiPhase::Init, 9, "InventoryPlayerPopupNavigationMenu::Init"},
    UiStartStep{UiPhase::Init, 9, "InventoryBoosterPopupNavigationMenu::Init"},
    UiStartStep{UiPhase::Init, 10, "CourtUpgradePanel::referenceManager"},
    UiStartStep{UiPhase::Init, 11, "OverviewSlotsUI::Init"},
    UiStartStep{UiPhase::Init, 11, "OverviewSlotPopUpUI::Init"},
    UiStartStep{UiPhase::Init, 12, "OverviewSlotUnlockInfoPanel::InitAwake"},
    UiStartStep{UiPhase::Init, 13, "BoostersPanel::Init"},
    UiStartStep{UiPhase::Init, 14, "MissionPanel::Init"},
    UiStartStep{UiPhase::Init, 15, "CardResourcePanel::Init"},
    UiStartStep{UiPhase::Init, 16, "PlayerComparePanel::Init"},
    UiStartStep{UiPhase::Init, 17, "RateUsPanel::Init"},
    UiStartStep{UiPhase::Init, 18, "StoreItemDetailPanel::Init"},
    UiStartStep{UiPhase::Init, 19, "PlayerDetailsPanel::Init"},
    UiStartStep{UiPhase::Init, 20, "BoosterDetailsPanel::Init"},
    UiStartStep{UiPhase::Init, 21, "SettingsPanel::Init"},
    UiStartStep{UiPhase::Init, 22, "DunkUiManager::Init"},
    UiStartStep{UiPhase::Init, 22, "FreeStyleUIManager::Init"},
    UiStartStep{UiPhase::Init, 23, "StorePanel::Init"},
    UiStartStep{UiPhase::Init, 24, "MilestonePanel::Init"},
    UiStartStep{UiPhase::Init, 24, "MileStonesPanel::Init"},
    UiStartStep{UiPhase::Init, 25, "MissionCompletePanel::Init"},
    UiStartStep{UiPhase::Init, 26, "PlayerStarUpPanel::Init"},
    UiStartStep{UiPhase::Init, 27, "SmallLevelUpPopUp::Init"},
    UiStartStep{UiPhase::Init, 28, "OverviewCourtSwitchController::Init"},
    UiStartStep{UiPhase::Init, 29, "GameviewPlayerSwitchController::Init"},
    UiStartStep{UiPhase::Init, 30, "TutorialPopUp::Init"},
    UiStartStep{UiPhase::Init, 31, "UnlockSlotPopUp::Init"},
    UiStartStep{UiPhase::Init, 32, "CardPackOpeningPanel::Init"},
    UiStartStep{UiPhase::Init, 33, "InsufficientFundsPopup::Init"},
    UiStartStep{UiPhase::Init, 34, "QuitPopup::Init"},
    UiStartStep{UiPhase::Init, 35, "MoneyAnimationController::Init"},
    UiStartStep{UiPhase::Init, 36, "CourtLevelUpPanel::Init"},
    UiStartStep{UiPhase::Init, 37, "MapTransitionPanel::Init"},
    UiStartStep{UiPhase::Init, 38, "AssignedToSlotPopup::Init"},
    UiStartStep{UiPhase::Init, 38, "AssignedToCourtPopup::Init"},
    UiStartStep{UiPhase::Init, 39, "RerollPerkPopup::Init"},
    UiStartStep{UiPhase::Init, 40, "OneAdTimeLimitedPopup::Init"},
    UiStartStep{UiPhase::Init, 41, "DoubleXpRewardedPanel::Init"},
    UiStartStep{UiPhase::Init, 42, "TimeLimitedPlayerOfferPanel::Init"},
    UiStartStep{UiPhase::Init, 42, "PlayerRequirementGoldOfferPanel::Init"},
    UiStartStep{UiPhase::Init, 43, "NoAdsOfferPanel::Init"},
    UiStartStep{UiPhase::Init, 44, "NewCourtAvailablePopup::Init"},
    UiStartStep{UiPhase::Init, 45, "NewCourtOfferPopup::Init"},
    UiStartStep{UiPhase::Init, 46, "WithdrawConsentPanel::Init"},
    UiStartStep{UiPhase::StartBeforeServices, 1, "SettingsPanel::InitStart"},
    UiStartStep{UiPhase::StartAfterServices, 1, "TutorialManager::Init"},
    UiStartStep{UiPhase::StartAfterServices, 2, "ConsentPanel::Init"},
    UiStartStep{UiPhase::StartAfterServices, 3, "GDPRConsentManager::Init"},
    UiStartStep{UiPhase::StartAfterServices, 4, "OfflineEarningsPanel::InitStart"},
    UiStartStep{UiPhase::StartAfterServices, 5, "MissionPanel::InitStart"},
    UiStartStep{UiPhase::StartAfterServices, 6, "OpenBoosterPanel_Button::Init"},
    UiStartStep{UiPhase::StartAfterServices, 7, "StoreButtonController::Init"},
    UiStartStep{UiPhase::StartAfterServices, 8, "OneAdTimeLimitedManager::Init"},
    UiStartStep{UiPhase::StartAfterServices, 9, "OpenDoubleXpRewardedPanel_Button::Init"},
};

// Ticked every frame in this order with the frame time (the tutorial ignores it); each decides
// itself whether it has work.
inline constexpr std::array<std::string_view, 20> kUiTickOrder = {
    "TopPanel",
    "PlayerUpgradePanel",
    "PlayerLowerNavigationPanel",
    "CourtsPanel",
    "CourtUpgradePanel",
    "OverviewLowerNavigationPanel", // the court part upgrades on the overview bar
    "BoostersPanel",
    "StoreItemDetailPanel",
    "BoosterCooldownSkipPanel",
    "BoosterDetailsPanel",
    "CardResourcePanel",
    "InventoryUIManager",
    "PlayerDetailsPanel",
    "TutorialManager",
    "DunkUiManager",
    "FreeStyleUIManager",
    "DoubleXpRewardedPanel",
    "TimeLimitedPlayerOfferPanel",
    "PlayerRequirementGoldOfferPanel",
    "NewCourtAvailablePopup",
};
