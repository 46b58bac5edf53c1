#include "ui/shell/QuitPopup.h"

#include "core/events/UIEventManager.h"

void QuitPopup::Init() {
    requests_.Clear();
    requests_.Add(UIEventManager::OnOpenQuitPopup, this, [this] { AddPanelToQueue(QueueType::Popup, {}); });
    requests_.Add(UIEventManager::OnCloseQuitPopup, this, [this] {
        if (IsOpen) ClosePanel();
    });
}

void QuitPopup::AddPanelToQueue(QueueType type, std::any obj) {
    if (isOnQueue) return; // a second back key press while it waits
    AddToQueue(type, std::move(obj));
}
