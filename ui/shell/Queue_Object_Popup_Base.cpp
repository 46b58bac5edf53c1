#include "ui/shell/Queue_Object_Popup_Base.h"

#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"

void Queue_Object_Popup_Base::AddToQueue(QueueType type, std::any obj) {
    const QueueType lane = type == QueueType::Original ? queueType : type;
    tempQueueType = lane;
    if (isOnQueue) VDebug::LogWarning("Queue de olan bir şeyi tekrardan queue ekledin hata olabilir mi ?");
    isOnQueue = true;
    UIEventManager::AddToUiPopupQueue(queuePriority, this, lane, std::move(obj));
}
