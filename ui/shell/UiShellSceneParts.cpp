#include "ui/shell/UiShellSceneParts.h"

#include "core/bootstrap/ReferenceManager.h"
#include "engine/core/Scene.h"
#include "ui/shell/hud/AttentionNotificationManager.h"
#include "ui/shell/LoadingPanelBuilder.h"
#include "ui/shell/MapTransitionPanelBuilder.h"
#include "ui/shell/OfflineEarningsPanelBuilder.h"
#include "ui/shell/QueueManager.h"
#include "ui/shell/hud/LowerNavigationBuilder.h"
#include "ui/shell/hud/OverviewBuilder.h"
#include "ui/shell/hud/ScrollingBackgroundSetter.h"
#include "ui/shell/hud/TopBarsBuilder.h"
#include "ui/shell/UIManager.h"

void AddUiShellParts(const GameSceneParts& parts) {
    ReferenceManager& refs = parts.references;
    engine::GameObject& ui = parts.ui;
    refs.SetUiManager(ui.AddComponent<UIManager>());
    refs.SetQueueManager(ui.AddComponent<QueueManager>());
    refs.SetScrollingBackgroundSetter(ui.AddComponent<ScrollingBackgroundSetter>());
    refs.SetAttentionNotificationManager(ui.AddComponent<AttentionNotificationManager>());
    refs.UiManager().offlineEarningsPanel = &OfflineEarningsPanelBuilder::Build(ui);
    refs.UiManager().loadingPanel = &LoadingPanelBuilder::Build(ui);
    refs.UiManager().mapTransitionPanel = &MapTransitionPanelBuilder::Build(ui);
    refs.UiManager().topPanel = &TopBarsBuilder::BuildTopPanel(ui);
    refs.UiManager().upperNavigationPanel = &TopBarsBuilder::BuildUpperNavigationPanel(ui);
    refs.UiManager().playerLowerNavigationPanel = &LowerNavigationBuilder::Build(ui);
    const OverviewBuilder::Parts overview = OverviewBuilder::Build(ui);
    refs.UiManager().overviewLowerNavigationPanel = overview.bar;
    refs.UiManager().overviewCourtSwitchController = overview.courtSwitch;
    refs.UiManager().overviewSlotsUI = overview.slots;
    refs.UiManager().overviewSlotPopUpUI = overview.slotPopup;
    refs.UiManager().overviewSlotUnlockInfoPanel = overview.unlockTooltip;
}
