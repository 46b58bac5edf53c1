#include "ui/shell/UiShellSceneParts.h"

#include "core/bootstrap/ReferenceManager.h"
#include "engine/core/Scene.h"
#include "ui/shell/hud/AttentionNotificationManager.h"
#include "ui/shell/LoadingPanelBuilder.h"
#include "ui/shell/MapTransitionPanelBuilder.h"
#include "ui/shell/OfflineEarningsPanel.h"
#include "ui/shell/QueueManager.h"
#include "ui/shell/hud/ScrollingBackgroundSetter.h"
#include "ui/shell/UIManager.h"

void AddUiShellParts(const GameSceneParts& parts) {
    ReferenceManager& refs = parts.references;
    engine::GameObject& ui = parts.ui;
    refs.SetUiManager(ui.AddComponent<UIManager>());
    refs.SetQueueManager(ui.AddComponent<QueueManager>());
    refs.SetScrollingBackgroundSetter(ui.AddComponent<ScrollingBackgroundSetter>());
    refs.SetAttentionNotificationManager(ui.AddComponent<AttentionNotificationManager>());
    auto& offlineEarningsObject = parts.scene.CreateGameObject("OfflineEarningsPanel", &ui);
    refs.UiManager().offlineEarningsPanel = &offlineEarningsObject.AddComponent<OfflineEarningsPanel>();
    refs.UiManager().loadingPanel = &LoadingPanelBuilder::Build(ui);
    refs.UiManager().mapTransitionPanel = &MapTransitionPanelBuilder::Build(ui);
}
