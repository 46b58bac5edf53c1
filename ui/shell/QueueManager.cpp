#include "ui/shell/QueueManager.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "engine/core/CallTrace.h"

void QueueManager::Init(TutorialManager& tutorialManager) {
    engine::CallTrace::Mark("QueueManager::Init");
    tutorialManager_ = &tutorialManager;
    UIEventManager::OnAddToUiPanelQueue.Subscribe(this, &QueueManager::AddToUiPanelQueue);
    UIEventManager::OnRemoveFromUiPanelQueue.Subscribe(this, &QueueManager::RemoveFromUiPanelQueue);
    UIEventManager::OnAddToUiPopupQueue.Subscribe(this, &QueueManager::AddToUiPopupQueue);
    UIEventManager::OnRemoveFromUiPopupQueue.Subscribe(this, &QueueManager::RemoveFromUiPopupQueue);
    UIEventManager::OnClosePanelFromQueue.Subscribe(this, &QueueManager::ClosePanelFromQueue);
    UIEventManager::OnGetIsQueueEmpty.Subscribe(this, &QueueManager::GetIsQueueEmpty);
}

void QueueManager::OnDestroy() {
    UIEventManager::OnAddToUiPanelQueue.Unsubscribe(this, &QueueManager::AddToUiPanelQueue);
    UIEventManager::OnRemoveFromUiPanelQueue.Unsubscribe(this, &QueueManager::RemoveFromUiPanelQueue);
    UIEventManager::OnAddToUiPopupQueue.Unsubscribe(this, &QueueManager::AddToUiPopupQueue);
    UIEventManager::OnRemoveFromUiPopupQueue.Unsubscribe(this, &QueueManager::RemoveFromUiPopupQueue);
    UIEventManager::OnClosePanelFromQueue.Unsubscribe(this, &QueueManager::ClosePanelFromQueue);
    UIEventManager::OnGetIsQueueEmpty.Unsubscribe(this, &QueueManager::GetIsQueueEmpty);
}

void QueueManager::Tick(float) { engine::CallTrace::Mark("QueueManager::Tick"); }

bool QueueManager::IsAllQueuesEmpty() const { return queued_[0] == 0 && queued_[1] == 0 && queued_[2] == 0; }

void QueueManager::CheckQueueEmptyEvent() {
    auto& globals = GlobalVariablesHolder_SO::Instance();
    if (IsAllQueuesEmpty() && !emptyNoticeSent_) {
        emptyNoticeSent_ = true;
        globals.IsQueueEmpty = true;
        UIEventManager::QueuesFullnessChanged(false);
    } else if (!IsAllQueuesEmpty() && emptyNoticeSent_) {
        emptyNoticeSent_ = false;
        globals.IsQueueEmpty = false;
        UIEventManager::QueuesFullnessChanged(true);
    }
}

int QueueManager::Lane(QueueType type, QueueType original) {
    if (type == QueueType::Original) type = original;
    switch (type) {
    case QueueType::Sub: return 1;
    case QueueType::Popup: return 2;
    default: return 0;
    }
}

void QueueManager::Add(int lane) {
    ++queued_[lane];
    CheckQueueEmptyEvent();
}

void QueueManager::Remove(int lane) {
    if (queued_[lane] > 0) --queued_[lane];
    CheckQueueEmptyEvent();
}

void QueueManager::AddToUiPanelQueue(QueuePriority, Queue_Object_Panel_Base*, QueueType type) {
    Add(Lane(type, QueueType::Main));
}
void QueueManager::RemoveFromUiPanelQueue(QueueType type) { Remove(Lane(type, QueueType::Main)); }
void QueueManager::AddToUiPopupQueue(QueuePriority, Queue_Object_Popup_Base*, QueueType type, std::any) {
    Add(Lane(type, QueueType::Popup));
}
void QueueManager::RemoveFromUiPopupQueue(QueueType type) { Remove(Lane(type, QueueType::Popup)); }
void QueueManager::ClosePanelFromQueue(QueueType type) { Remove(Lane(type, QueueType::Main)); }

bool QueueManager::GetIsQueueEmpty(QueueType type) { return queued_[Lane(type, QueueType::Main)] == 0; }
