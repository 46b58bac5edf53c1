#include "ui/shell/QueueManager.h"

#include "ui/shell/Queue_Object_Panel_Base.h"
#include "ui/shell/Queue_Object_Popup_Base.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"
#include "court/audio/AudioPlayer_SO.h"
#include "engine/core/CallTrace.h"
#include "engine/core/GameObject.h"

namespace {

// The queue's clicks are interface sounds: flat, and the music stays as it is.
void PlayClick(FxSoundType click) {
    if (AudioPlayer_SO* player = AudioPlayer_SO::Connected()) player->PlaySound(click, FxSoundGroup::Click, false);
}
void MuteCourtSounds(bool mute) {
    if (AudioPlayer_SO* player = AudioPlayer_SO::Connected()) player->MuteCourtSounds(mute);
}

void LogWrongLane(QueueType type) {
    VDebug::LogError(type == QueueType::Original ? "QUEUE TYPE SETLENMEMIS!!!" : "QUEUE TYPE ERROR SETLENMEMIS!!!");
}

} // namespace

void QueueManager::Init(TutorialManager&) {
    engine::CallTrace::Mark("QueueManager::Init");
    subscriptions_.Add(UIEventManager::OnAddToUiPanelQueue, this, &QueueManager::AddToPanelQueue);
    subscriptions_.Add(UIEventManager::OnRemoveFromUiPanelQueue, this, &QueueManager::RemoveFromQueue);
    subscriptions_.Add(UIEventManager::OnAddToUiPopupQueue, this, &QueueManager::AddToPopupQueue);
    subscriptions_.Add(UIEventManager::OnRemoveFromUiPopupQueue, this, &QueueManager::RemoveFromQueue);
    subscriptions_.Add(UIEventManager::OnClosePanelFromQueue, this, &QueueManager::UIEventManager_OnClosePanelFromQueue);
    subscriptions_.Add(UIEventManager::OnGetIsQueueEmpty, this, &QueueManager::UIEventManager_OnGetIsQueueEmpty);
    mainQueue = {};
    subQueue = {};
    popupQueue = {};
    if (!androidBackButtonController) androidBackButtonController.emplace(*this);
}

void QueueManager::OnDestroy() {
    subscriptions_.Clear();
}

void QueueManager::Tick(float) {
    engine::CallTrace::Mark("QueueManager::Tick");
    if (androidBackButtonController) androidBackButtonController->Tick();
}

void QueueManager::NoticeBackKeyReleased() {
    if (androidBackButtonController) androidBackButtonController->NoticeBackKeyReleased();
}

bool QueueManager::IsAllQueuesEmpty() const {
    return mainQueue.isEmpty() && subQueue.isEmpty() && popupQueue.isEmpty();
}

bool QueueManager::UIEventManager_OnGetIsQueueEmpty(QueueType type) const {
    switch (type) {
    case QueueType::Original: return IsAllQueuesEmpty();
    case QueueType::Main: return mainQueue.isEmpty();
    case QueueType::Sub: return subQueue.isEmpty();
    default: return popupQueue.isEmpty();
    }
}

void QueueManager::AddToPanelQueue(QueuePriority priority, Queue_Object_Panel_Base* panel, QueueType type) {
    if (type == QueueType::Sub) {
        subQueue.AddToQueue(static_cast<int>(priority), panel);
        ShowSubQueue();
    } else if (type == QueueType::Main) {
        mainQueue.AddToQueue(static_cast<int>(priority), panel);
        ShowMainQueue();
    } else {
        LogWrongLane(type);
        return;
    }
    VDebug::Log(panel->gameObject().name());
    CheckQueueEmptyEvent();
}

void QueueManager::AddToPopupQueue(QueuePriority priority, Queue_Object_Popup_Base* popup, QueueType type,
                                   std::any obj) {
    if (type != QueueType::Popup) {
        LogWrongLane(type);
        return;
    }
    popupQueue.AddToQueue(static_cast<int>(priority), Queue_Popup_Object_With_Custom_Object{popup, std::move(obj)});
    ShowPopupQueue();
    CheckQueueEmptyEvent();
}

bool QueueManager::ShowMainQueue() {
    if (!isMainQueueShowable || mainQueue.isEmpty()) return false;
    mainQueue.ReArrangeBeforeShow();
    Queue_Object_Panel_Base* top = mainQueue.GetCurrent();
    AnnounceMainPanelOpened();
    isSubQueueShowable = true;
    isMainQueueShowable = false;
    CheckFullPanelOptimization(top);
    top->OpenPanel();
    PlayClick(FxSoundType::Click_Soft);
    // A sub request that waited while no main panel was open comes up over the new one.
    ShowSubQueue();
    return true;
}

bool QueueManager::ShowSubQueue() {
    if (isClearingSubQueue || !isSubQueueShowable || subQueue.isEmpty()) return false;
    // A sub panel that opened before any main panel is still up: the lane stays busy.
    if (subQueue.GetCurrent()->IsOpen) {
        isSubQueueShowable = false;
        return false;
    }
    subQueue.ReArrangeBeforeShow();
    Queue_Object_Panel_Base* top = subQueue.GetCurrent();
    isSubQueueShowable = false;
    CheckFullPanelOptimization(top);
    top->OpenPanel();
    return true;
}

bool QueueManager::ShowPopupQueue() {
    if (!isPopupQueueShowable || popupQueue.isEmpty()) return false;
    popupQueue.ReArrangeBeforeShow();
    Queue_Popup_Object_With_Custom_Object top = popupQueue.GetCurrent();
    isPopupQueueShowable = false;
    CheckFullPanelOptimization(top.panel);
    top.panel->OpenPanel(std::move(top.obj));
    // A popup whose reason is gone leaves its lane from its opening; it is not on screen.
    if (mainQueue.isEmpty() && top.panel->IsPanelFullPanel() && top.panel->IsOpen) AnnounceMainPanelOpened();
    return true;
}

void QueueManager::RemoveFromQueue(QueueType type) {
    // Only an open item, its lane's top, leaves a lane; a stray removal must not take another
    // lane's entry or reach into an empty one.
    if (type != QueueType::Original && UIEventManager_OnGetIsQueueEmpty(type)) {
        VDebug::LogError("A removal reached an empty queue lane; ignored");
        return;
    }
    switch (type) {
    case QueueType::Original: LogWrongLane(type); return;
    case QueueType::Main: RemoveFromMainQueue(); break;
    case QueueType::Sub: RemoveFromSubQueue(); break;
    case QueueType::Popup: RemoveFromPopupQueue(); break;
    }
    CheckQueueEmptyEvent();
}

void QueueManager::RemoveFromMainQueue() {
    isSubQueueShowable = false;
    isMainQueueShowable = true;
    mainQueue.RemoveFromQueue();
    ClearSubQueue();
    AnnounceMainPanelClosed();
    if (ShowMainQueue()) return;
    PlayClick(FxSoundType::Click_ExitPanel);
    CheckFullPanelOptimization(nullptr);
}

// The sub panels belong to the main panel that just left: the open one closes through its own
// path; the waiting ones leave the lane unopened, free to be queued again.
void QueueManager::ClearSubQueue() {
    isClearingSubQueue = true;
    subQueue.Clear([](Queue_Object_Panel_Base* panel) {
        if (panel->IsOpen) {
            panel->ClosePanel();
            return;
        }
        if (panel->IsShown) panel->HidePanel();
        panel->isOnQueue = false;
    });
    isClearingSubQueue = false;
    isSubQueueShowable = false;
}

void QueueManager::RemoveFromSubQueue() {
    isSubQueueShowable = true;
    subQueue.RemoveFromQueue();
    if (!ShowSubQueue()) PlayClick(FxSoundType::Click_ExitPanel);
    // A sub panel that has just opened under a full-screen popup is hidden at once.
    CheckFullPanelOptimization(nullptr);
}

void QueueManager::RemoveFromPopupQueue() {
    isPopupQueueShowable = true;
    const bool wasFull = popupQueue.GetCurrent().panel->IsPanelFullPanel();
    popupQueue.RemoveFromQueue();
    if (wasFull && mainQueue.isEmpty()) AnnounceMainPanelClosed();
    if (ShowPopupQueue()) return;
    PlayClick(FxSoundType::Click_ExitPanel);
    if (wasFull) CheckFullPanelOptimization(nullptr);
}

void QueueManager::CheckFullPanelOptimization(const Panel_Base* next) {
    Queue_Object_Panel_Base* mainTop = mainQueue.GetCurrent();
    Queue_Object_Panel_Base* subTop = subQueue.GetCurrent();
    const Queue_Object_Popup_Base* popupTop = popupQueue.GetCurrent().panel;
    const bool mainFull = mainTop && mainTop->IsPanelFullPanel();
    const bool subFull = subTop && subTop->IsPanelFullPanel();
    const bool popupFull = popupTop && popupTop->IsPanelFullPanel();

    if (mainFull || subFull || popupFull) {
        if (!isPanelHiddenEventSent) {
            isPanelHiddenEventSent = true;
            // The court cannot be seen, so it is not heard either.
            MuteCourtSounds(true);
            UIEventManager::FullPanelOpened();
        }
    } else if (isPanelHiddenEventSent) {
        isPanelHiddenEventSent = false;
        UIEventManager::FullPanelClosed();
        MuteCourtSounds(false);
    }

    // Only an open item is drawn again: a waiting entry has not been opened yet.
    if (mainTop) {
        if (subFull || popupFull) {
            if (mainTop->IsShown) mainTop->HidePanelForOverlayOptimization();
        } else if (!mainTop->IsShown && mainTop->IsOpen && mainTop != next) {
            mainTop->ShowPanelForOverlayOptimization();
        }
    }
    if (subTop) {
        if (popupFull) {
            if (subTop->IsShown) subTop->HidePanelForOverlayOptimization();
        } else if (!subTop->IsShown && subTop->IsOpen && subTop != next) {
            subTop->ShowPanelForOverlayOptimization();
        }
    }
}

void QueueManager::CheckQueueEmptyEvent() {
    auto& globals = GlobalVariablesHolder_SO::Instance();
    const bool empty = IsAllQueuesEmpty();
    // The flag always tells the truth, also before the first empty moment is announced.
    globals.IsQueueEmpty = empty;
    if (empty) {
        if (isQueueEmptyEventSent) return;
        isQueueEmptyEventSent = true;
        UIEventManager::QueuesFullnessChanged(false);
    } else if (isQueueEmptyEventSent) {
        isQueueEmptyEventSent = false;
        UIEventManager::QueuesFullnessChanged(true);
    }
}

void QueueManager::AnnounceMainPanelOpened() {
    if (isMainPanelOpenedEventSent) return;
    isMainPanelOpenedEventSent = true;
    UIEventManager::MainPanelOpened();
}

void QueueManager::AnnounceMainPanelClosed() {
    if (!isMainPanelOpenedEventSent) return;
    isMainPanelOpenedEventSent = false;
    UIEventManager::MainPanelClosed();
}

void QueueManager::UIEventManager_OnClosePanelFromQueue(QueueType type) {
    switch (type) {
    case QueueType::Original: LogWrongLane(type); return;
    case QueueType::Main:
        if (!mainQueue.isEmpty()) mainQueue.GetCurrent()->ClosePanel();
        return;
    case QueueType::Sub:
        if (!subQueue.isEmpty()) subQueue.GetCurrent()->ClosePanel();
        return;
    case QueueType::Popup:
        if (!popupQueue.isEmpty()) popupQueue.GetCurrent().panel->ClosePanel();
        return;
    }
}

void QueueManager::OnAndroidBackButtonClicked() {
    if (!popupQueue.isEmpty())
        popupQueue.GetCurrent().panel->OnAndroidBackButtonClicked();
    else if (!subQueue.isEmpty())
        subQueue.GetCurrent()->OnAndroidBackButtonClicked();
    else if (!mainQueue.isEmpty())
        mainQueue.GetCurrent()->OnAndroidBackButtonClicked();
    else
        UIEventManager::OpenQuitPopup();
}
