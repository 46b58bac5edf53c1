#pragma once

#include "ui/shell/Queue_Object_Popup_Base.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"

namespace engine {
class Text;
}

// The first cover of a run: the first item the panel queue shows. It covers the court with the
// application version until start-up has finished and the first court's assets have loaded, and
// it tells the offline-earnings popup when start-up is over.
class LoadingPanel : public Queue_Object_Popup_Base {
public:
    engine::Handle<engine::GameObject> shadowGO;
    engine::Handle<engine::Text> versionText;
    bool isLoadingPanelOpen = false;
    bool isMapAssetsLoaded = false;
    bool isStartUpFinished = false;

    // Subscribes and queues itself, before any other panel.
    void Init();
    void OpenLoadingPanel();
    // Closes the panel once start-up and the court's assets are both done.
    void DealWithClose();

    void ShowPanel() override;
    void ClosePanel() override;
    void AddPanelToQueue(QueueType type, std::any obj) override { AddToQueue(type, std::move(obj)); }
    // The cover comes up silently: it is not a popup the player called for.
    void PlayPopUpSound() override {}
    void OnDisable() override;

private:
    void CloseLoadingPanel();
    void OnMapLoadCompleted();

    engine::Subscriptions subscriptions_;
};
