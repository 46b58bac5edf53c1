/*
 * Assembles the UI shell on the UI object and gives the UI manager the named steps and ticks of
 * the parts built here. AddUiShellParts creates the shared managers and panels, AddHudParts the
 * bars, slot buttons and overview, and PlaceHudBadges hangs badges on finished buttons. The
 * start-up work sits in lambdas whose names must match the lists in UiStartSteps.h; the order of
 * those lists counts, not the order here. The shared managers go into the ReferenceManager early,
 * because the badges read one of them from there.
 */
#include "ui/shell/UiShellSceneParts.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Stock_SO.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "ui/shell/hud/AttentionBadgeBuilder.h"
#include "ui/shell/hud/AttentionNotificationManager.h"
#include "ui/shell/hud/FameBadgeModels.h"
#include "ui/shell/LoadingPanel.h"
#include "ui/shell/LoadingPanelBuilder.h"
#include "ui/shell/MapTransitionPanel.h"
#include "ui/shell/MapTransitionPanelBuilder.h"
#include "ui/shell/OfflineEarningsPanel.h"
#include "ui/shell/OfflineEarningsPanelBuilder.h"
#include "ui/shell/QueueManager.h"
#include "ui/shell/SystemPopupsBuilder.h"
#include "ui/shell/hud/HudEffectsBuilder.h"
#include "ui/shell/hud/LowerNavigationBuilder.h"
#include "ui/shell/hud/MoneyAnimationController.h"
#include "ui/shell/hud/OverviewBuilder.h"
#include "ui/shell/hud/OverviewCourtSwitchController.h"
#include "ui/shell/hud/OverviewLowerNavigationPanel.h"
#include "ui/shell/hud/OverviewSlotPopups.h"
#include "ui/shell/hud/OverviewSlotsUI.h"
#include "ui/shell/hud/PlayerLowerNavigationPanel.h"
#include "ui/shell/hud/ScrollingBackgroundSetter.h"
#include "ui/shell/hud/ShellNavigationBars.h"
#include "ui/shell/hud/SwitchToGameViewOnClickOverview.h"
#include "ui/shell/buttons/OpenBoosterPanel_Button.h"
#include "ui/shell/hud/StoreButtonController.h"
#include "ui/shell/hud/TopBarsBuilder.h"
#include "ui/shell/hud/TopPanel.h"
#include "ui/shell/hud/UpperNavigationPanel.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UnlockSlotPopUp.h"
#include "ui/shell/UnlockSlotPopUpBuilder.h"
#include "ui/shell/NotificationBannerBuilder.h"
#include "ui/shell/SaveResetNotice.h"

namespace {

// The badges of the bars' buttons: in the top right corner, the store's in its top left (its free
// tag holds the other).
void PlaceHudBadges(engine::GameObject& ui, UpperNavigationPanel& upper, AttentionNotificationManager& manager) {
    // The offsets pull a badge 14 inwards from its corner on both axes, so x changes sign with the
    // side: -14 from the right edge, 14 from the left.
    const engine::Vector2 topRight{1, 1}, topLeft{0, 1};
    const engine::Vector2 inTopRight{-14, -14}, inTopLeft{14, -14};
    AttentionBadgeBuilder::Build(upper.openBoosterPanelButton->gameObject(), AttentionNotificationType::BoostersButton,
                                 topRight, inTopRight, manager);
    AttentionBadgeBuilder::Build(upper.storeButtonController->gameObject(), AttentionNotificationType::StoreButton, topLeft,
                                 inTopLeft, manager);
    // Looked up by path from the UI object, so the names must match those of the built lower bar.
    const std::pair<const char*, AttentionNotificationType> lower[] = {
        {"PlayerLowerNavigationPanel/Navigation/CourtsButton", AttentionNotificationType::OverviewButton},
        {"PlayerLowerNavigationPanel/Navigation/CardsButton", AttentionNotificationType::InventoryButton},
        {"PlayerLowerNavigationPanel/Navigation/MissionsButton", AttentionNotificationType::MissionsButton}};
    // A path that finds nothing leaves that button without a badge; the others still get theirs.
    for (const auto& [path, type] : lower)
        if (engine::GameObject* button = ui.Find(path))
            AttentionBadgeBuilder::Build(*button, type, topRight, inTopRight, manager);
}

// The bars, the slot buttons and the overview: each provides its start-up step and its tick.
void AddHudParts(engine::GameObject& ui, ReferenceManager& refs, UIManager& uiManager, MoneyAnimationController& coins) {
    auto& top = TopBarsBuilder::BuildTopPanel(ui);
    auto& upper = TopBarsBuilder::BuildUpperNavigationPanel(ui);
    auto& lower = LowerNavigationBuilder::Build(ui);
    const OverviewBuilder::Parts overview = OverviewBuilder::Build(ui);
    // The array takes the bars by position and kCount sets its length: more bars than kCount would
    // not compile, while a larger kCount would leave null entries at the end.
    ui.scene().CreateGameObject("NavigationBars", &ui).AddComponent<ShellNavigationBars>(
        std::array<Panel_Base*, NavigationBars::kCount>{&lower, overview.bar, &upper});
    ui.scene().CreateGameObject("SwitchToGameViewOnClickOverview", &ui).AddComponent<SwitchToGameViewOnClickOverview>(refs);
    // The upper and lower bars must exist by now, and the notification manager must already be set
    // in refs.
    PlaceHudBadges(ui, upper, refs.AttentionNotificationManager());
    // Coins fly to the counters of the top bar.
    coins.cashDestination = ui.Find("TopPanel/Bar/CashIcon")->GetComponent<engine::RectTransform>();
    // Both icons are found by path in the top bar, so that bar has to be built above under these
    // names, and the destinations are in place before MoneyAnimationController::Init runs as step
    // 35.
    coins.goldDestination = ui.Find("TopPanel/Bar/GoldIcon")->GetComponent<engine::RectTransform>();

    // top is itself a reference, so the capture refers to the component and not to a local of this
    // function; it stays valid for as long as the component lives.
    uiManager.ProvideStep("TopPanel::Init", [&top](ReferenceManager& r) { top.Init(r); });
    uiManager.ProvideStep("PlayerLowerNavigationPanel::Init", [&lower](ReferenceManager& r) {
        lower.Init(r);
        lower.OpenPanel(); // the bar of the court view, where a run starts
    });
    // Initialised before it opens, like the lower bar. The overview's bar is only initialised by
    // its step and is not opened there.
    uiManager.ProvideStep("UpperNavigationPanel::InitAwake", [&upper](ReferenceManager&) {
        upper.InitAwake();
        upper.OpenPanel();
    });
    uiManager.ProvideStep("OpenBoosterPanel_Button::Init",
                          [button = upper.openBoosterPanelButton](ReferenceManager&) { button->Init(); });
    // Runs as step 7 after the services. Clearing the list first keeps a second run from entering
    // the free pack twice, and the list and the notification manager are in place before Init is
    // called.
    uiManager.ProvideStep("StoreButtonController::Init", [store = upper.storeButtonController, &refs](ReferenceManager&) {
        // The stocks are the loaded ones by now.
        store->freeStocks.clear();
        // Without a daily free stock the list stays empty, and the button is still initialised.
        if (Stock_SO* free = GlobalVariablesHolder_SO::Instance().stockContainer.StockOf(StockType::DAILY_FREE_PACK))
            store->freeStocks.push_back(free);
        store->attentionNotificationManager = &refs.AttentionNotificationManager();
        store->Init();
    });
    // overview is a local struct that is gone once this function returns, so its pointers are
    // copied into the lambdas; a reference to the struct would dangle.
    uiManager.ProvideStep("OverviewLowerNavigationPanel::Init", [bar = overview.bar](ReferenceManager& r) { bar->Init(r); });
    uiManager.ProvideStep("OverviewSlotsUI::Init", [slots = overview.slots](ReferenceManager&) { slots->Init(); });
    uiManager.ProvideStep("OverviewSlotPopUpUI::Init", [popup = overview.slotPopup](ReferenceManager&) { popup->Init(); });
    uiManager.ProvideStep("OverviewSlotUnlockInfoPanel::InitAwake",
                          [tip = overview.unlockTooltip](ReferenceManager& r) { tip->InitAwake(r); });
    uiManager.ProvideStep("OverviewCourtSwitchController::Init",
                          [courts = overview.courtSwitch](ReferenceManager& r) { courts->Init(r); });
    // A tick is named by its panel alone, without a call, as in kUiTickOrder. There the top panel
    // comes first, the lower bar third and the overview's bar sixth.
    uiManager.ProvideTick("TopPanel", [&top](float dt) { top.Tick(dt); });
    uiManager.ProvideTick("PlayerLowerNavigationPanel", [&lower](float dt) { lower.Tick(dt); });
    uiManager.ProvideTick("OverviewLowerNavigationPanel", [bar = overview.bar](float dt) { bar->Tick(dt); });
}

} // namespace

// The order follows what later lines need: the notification manager before the badges, the coin
// animation before AddHudParts, which sets its destinations, and the loading panel before the
// reset notice that refers to it.
void AddUiShellParts(const GameSceneParts& parts) {
    ReferenceManager& refs = parts.references;
    engine::GameObject& ui = parts.ui;
    UIManager& uiManager = ui.AddComponent<UIManager>();
    refs.SetUiManager(uiManager);
    refs.SetQueueManager(ui.AddComponent<QueueManager>());
    refs.SetScrollingBackgroundSetter(HudEffectsBuilder::BuildScrollingBackground(ui));
    HudEffectsBuilder::BuildSwipeBar(ui);
    refs.SetAttentionNotificationManager(ui.AddComponent<AttentionNotificationManager>());
    ui.AddComponent<FameBadgeModels>();
    auto& offlineEarnings = OfflineEarningsPanelBuilder::Build(ui);
    auto& loading = LoadingPanelBuilder::Build(ui);
    auto& mapTransition = MapTransitionPanelBuilder::Build(ui);
    uiManager.offlineEarningsPanel = &offlineEarnings;
    uiManager.loadingPanel = &loading;
    uiManager.mapTransitionPanel = &mapTransition;
    // The only step listed for the BeforeServices phase, so it stands ahead of all the others in
    // the table.
    uiManager.ProvideStep("LoadingPanel::Init", [&loading](ReferenceManager&) { loading.Init(); });
    uiManager.ProvideStep("OfflineEarningsPanel::Init", [&offlineEarnings](ReferenceManager& r) { offlineEarnings.Init(r); });
    // The panel starts in two parts: Init is step 5 of the Init phase, InitStart is step 4 after
    // the services.
    uiManager.ProvideStep("OfflineEarningsPanel::InitStart", [&offlineEarnings](ReferenceManager&) { offlineEarnings.InitStart(); });
    auto& coins = HudEffectsBuilder::BuildMoneyAnimation(ui);
    uiManager.ProvideStep("MoneyAnimationController::Init", [&coins](ReferenceManager&) { coins.Init(); });
    // Provided before the top bar's step but listed long after it: 37 against 1 in the Init phase.
    uiManager.ProvideStep("MapTransitionPanel::Init", [&mapTransition](ReferenceManager&) { mapTransition.Init(); });
    AddHudParts(ui, refs, uiManager, coins);
    auto& unlockSlot = UnlockSlotPopUpBuilder::Build(ui);
    uiManager.ProvideStep("UnlockSlotPopUp::Init", [&unlockSlot](ReferenceManager& r) { unlockSlot.Init(r); });
    SystemPopupsBuilder::Build(ui, uiManager);
    auto& saveReset = ui.scene().CreateGameObject("SaveResetNotice", &ui).AddComponent<SaveResetNotice>();
    saveReset.banner = &NotificationBannerBuilder::Build(ui, "SaveResetBanner");
    // The notice gets the same loading panel as the UI manager, not a second one.
    saveReset.loadingCover = &loading;
}
