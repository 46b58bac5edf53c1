#include "ui/shell/LoadingPanel.h"

#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/Application.h"
#include "engine/ui/Text.h"

void LoadingPanel::Init() {
    subscriptions_.Add(UIEventManager::OnOpenLoadingPanel, this, &LoadingPanel::OpenLoadingPanel);
    subscriptions_.Add(EventManager::OnGameManagerInitializationFinished, this, &LoadingPanel::CloseLoadingPanel);
    subscriptions_.Add(EventManager::OnMapAssetLoaded, this, &LoadingPanel::OnMapLoadCompleted);
    AddPanelToQueue(QueueType::Original, {});
    isLoadingPanelOpen = true;
}

void LoadingPanel::OnDisable() {
    subscriptions_.Clear();
}

void LoadingPanel::OpenLoadingPanel() {
    AddPanelToQueue(QueueType::Original, {});
    isLoadingPanelOpen = true;
}

// The offline-earnings step starts at the end of start-up, also while the cover still waits for
// the court's assets.
void LoadingPanel::CloseLoadingPanel() {
    isStartUpFinished = true;
    DealWithClose();
    UIEventManager::LoadingPanelClosed();
}

void LoadingPanel::OnMapLoadCompleted() {
    if (!isLoadingPanelOpen) return;
    isMapAssetsLoaded = true;
    DealWithClose();
}

void LoadingPanel::DealWithClose() {
    if (!isLoadingPanelOpen || !isStartUpFinished || !isMapAssetsLoaded) return;
    ClosePanel();
    isLoadingPanelOpen = false;
}

void LoadingPanel::ShowPanel() {
    if (engine::Text* text = versionText.Get()) text->SetText(std::string(engine::Application::version));
    Queue_Object_Popup_Base::ShowPanel();
}

void LoadingPanel::ClosePanel() {
    if (engine::GameObject* shadow = shadowGO.Get()) shadow->SetActive(false);
    Queue_Object_Popup_Base::ClosePanel();
}
