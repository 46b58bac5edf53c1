#include "ui/shell/Queue_Object_Popup_Base.h"

#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"
#include "court/audio/AudioPlayer_SO.h"

void Queue_Object_Popup_Base::AddToQueue(QueueType type, std::any obj) {
    if (type == QueueType::Original) type = queueType;
    tempQueueType = type;
    if (isOnQueue) VDebug::LogWarning("Queue de olan bir şeyi tekrardan queue ekledin hata olabilir mi ?");
    isOnQueue = true;
    UIEventManager::AddToUiPopupQueue(queuePriority, this, type, std::move(obj));
}

void Queue_Object_Popup_Base::RemoveFromQueue() {
    if (!isOnQueue) VDebug::LogWarning("Queue de olmayan bir şeyi queue den çıkardın hata olabilir mi ?");
    isOnQueue = false;
    UIEventManager::RemoveFromUiPopupQueue(tempQueueType);
}

void Queue_Object_Popup_Base::OpenPanel(std::any) {
    if (DelayedButtonActiver* activer = delayedButtonActiver.Get()) activer->StartDelayedActiver();
    Panel_Base::OpenPanel();
    PlayPopUpSound();
}

void Queue_Object_Popup_Base::PlayPopUpSound() {
    if (AudioPlayer_SO* player = AudioPlayer_SO::Connected()) player->PlaySound(FxSoundType::UI_Popup, FxSoundGroup::UI, false);
}

void Queue_Object_Popup_Base::ClosePanel() {
    const bool wasOpen = IsOpen;
    Panel_Base::ClosePanel();
    if (wasOpen)
        RemoveFromQueue();
    else
        VDebug::LogError("Zaten kapalı olan bir popupu kapatmaya çalıştın");
}
