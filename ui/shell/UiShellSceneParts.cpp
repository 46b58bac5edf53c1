#include "ui/shell/UiShellSceneParts.h"

#include "core/bootstrap/ReferenceManager.h"
#include "engine/core/Scene.h"
#include "ui/shell/hud/AttentionNotificationManager.h"
#include "ui/shell/LoadingPanel.h"
#include "ui/shell/LoadingPanelBuilder.h"
#include "ui/shell/MapTransitionPanel.h"
#include "ui/shell/MapTransitionPanelBuilder.h"
#include "ui/shell/OfflineEarningsPanel.h"
#include "ui/shell/QueueManager.h"
#include "ui/shell/hud/HudEffectsBuilder.h"
#include "ui/shell/hud/MoneyAnimationController.h"
#include "ui/shell/hud/ScrollingBackgroundSetter.h"
#include "ui/shell/UIManager.h"

void AddUiShellParts(const GameSceneParts& parts) {
    ReferenceManager& refs = parts.references;
    engine::GameObject& ui = parts.ui;
    UIManager& uiManager = ui.AddComponent<UIManager>();
    refs.SetUiManager(uiManager);
    refs.SetQueueManager(ui.AddComponent<QueueManager>());
    refs.SetScrollingBackgroundSetter(HudEffectsBuilder::BuildScrollingBackground(ui));
    refs.SetAttentionNotificationManager(ui.AddComponent<AttentionNotificationManager>());
    auto& offlineEarningsObject = parts.scene.CreateGameObject("OfflineEarningsPanel", &ui);
    auto& offlineEarnings = offlineEarningsObject.AddComponent<OfflineEarningsPanel>();
    auto& loading = LoadingPanelBuilder::Build(ui);
    auto& mapTransition = MapTransitionPanelBuilder::Build(ui);
    uiManager.offlineEarningsPanel = &offlineEarnings;
    uiManager.loadingPanel = &loading;
    uiManager.mapTransitionPanel = &mapTransition;
    uiManager.ProvideStep("LoadingPanel::Init", [&loading](ReferenceManager&) { loading.Init(); });
    uiManager.ProvideStep("OfflineEarningsPanel::Init", [&offlineEarnings](ReferenceManager& r) { offlineEarnings.Init(r); });
    auto& coins = HudEffectsBuilder::BuildMoneyAnimation(ui);
    uiManager.ProvideStep("MoneyAnimationController::Init", [&coins](ReferenceManager&) { coins.Init(); });
    uiManager.ProvideStep("MapTransitionPanel::Init", [&mapTransition](ReferenceManager&) { mapTransition.Init(); });
}
