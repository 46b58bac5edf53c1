#include "ui/shell/Queue_Object_Panel_Base.h"

#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"

void Queue_Object_Panel_Base::AddToQueue(QueueType type) { AddToQueue(type, queuePriority); }

void Queue_Object_Panel_Base::AddToQueue(QueueType type, QueuePriority priority) {
    if (type == QueueType::Original) type = queueType;
    tempQueueType = type;
    if (isOnQueue) VDebug::LogWarning("Queue de olan bir şeyi tekrardan queue ekledin hata olabilir mi ?");
    isOnQueue = true;
    UIEventManager::AddToUiPanelQueue(priority, this, type);
}

void Queue_Object_Panel_Base::RemoveFromQueue() {
    if (!isOnQueue) VDebug::LogWarning("Queue de olmayan bir şeyi queue den çıkardın hata olabilir mi ?");
    isOnQueue = false;
    UIEventManager::RemoveFromUiPanelQueue(tempQueueType);
}

void Queue_Object_Panel_Base::ClosePanel() {
    const bool wasOpen = IsOpen;
    Panel_Base::ClosePanel();
    if (wasOpen)
        RemoveFromQueue();
    else
        VDebug::LogError("Zaten kapalı olan bir paneli kapatmaya çalıştın");
}
