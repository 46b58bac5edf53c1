#include "ui/shell/AssignToSlotPanel.h"

#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"

void AssignToSlotPanel::OnEnable() {
    Queue_Object_Panel_Base::OnEnable();
    requests_.Clear();
    requests_.Add(UIEventManager::OnOpenAssignToSlotPanel, this, [this] { AddPanelToQueue(QueueType::Original); });
    requests_.Add(UIEventManager::OnSetOverviewSlotsUiToPlacingPlayer, this,
                  [this](Card_Player_SO*) { AddPanelToQueue(QueueType::Original); });
    requests_.Add(EventManager::OnSwitchToOverviewForPlacigPlayerInSlot, this,
                  [this](Card_Player_SO*) { AddPanelToQueue(QueueType::Original); });
    requests_.Add(UIEventManager::OnCloseAssignToSlotPanel, this, [this] { Close(); });
    requests_.Add(EventManager::OnCameraSwitching, this, [this] { OnCameraSwitching(); });
    requests_.Add(EventManager::OnCameraSwitched, this, [this] { OnCameraSwitched(); });
}

void AssignToSlotPanel::OnDisable() { requests_.Clear(); }

void AssignToSlotPanel::AddPanelToQueue(QueueType type) {
    if (isOnQueue) return; // one banner however many times the placing is asked for
    AddToQueue(type);
}

void AssignToSlotPanel::ShowPanel() {
    Queue_Object_Panel_Base::ShowPanel();
    if (!isCameraSwitching) return;
    shouldShowPanel = true;
    HidePanel();
}

// The request that starts the flight may open the banner before the camera says it moves.
void AssignToSlotPanel::OnCameraSwitching() {
    isCameraSwitching = true;
    if (!IsShown) return;
    shouldShowPanel = true;
    HidePanel();
}

void AssignToSlotPanel::OnCameraSwitched() {
    isCameraSwitching = false;
    if (!shouldShowPanel) return;
    shouldShowPanel = false;
    if (IsOpen) ShowPanel();
}

void AssignToSlotPanel::Close() {
    shouldShowPanel = false;
    if (IsOpen)
        ClosePanel();
    else if (isOnQueue)
        RemoveFromQueue();
}
