#pragma once

#include "ui/shell/AndroidBackButtonController.h"
#include "ui/shell/PriorityQueue.h"
#include "core/events/HubArguments.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

#include <any>
#include <optional>

class Panel_Base;
class TutorialManager;
class Queue_Object_Panel_Base;
class Queue_Object_Popup_Base;

// Decides what is on screen: three lanes (main and sub panels, popups with their payloads), each
// showing only its top entry. Around them it keeps the full-screen bookkeeping (covered items
// hidden and shown again, the full-panel notices), the queue-empty flag and its notice, and the
// routing of the back key. Panels reach it only through the UI event hub.
class QueueManager : public engine::Component {
public:
    struct Queue_Popup_Object_With_Custom_Object {
        Queue_Object_Popup_Base* panel = nullptr;
        std::any obj;
    };

    void Init(TutorialManager& tutorialManager);
    void Tick(float deltaTime);
    void OnDestroy() override;

    // Gameplay input (court swipes, the overview switch, taps on the empty overview) acts only
    // while this is true.
    bool IsAllQueuesEmpty() const;
    void OnAndroidBackButtonClicked();
    // The input step reports each release of the back key here.
    void NoticeBackKeyReleased();

    // The top entry of each lane: the item on screen, or the one waiting first.
    Queue_Object_Panel_Base* MainTop() const { return mainQueue.GetCurrent(); }
    Queue_Object_Panel_Base* SubTop() const { return subQueue.GetCurrent(); }
    Queue_Object_Popup_Base* PopupTop() const { return popupQueue.GetCurrent().panel; }

    void AddToPanelQueue(QueuePriority priority, Queue_Object_Panel_Base* panel, QueueType type);
    void AddToPopupQueue(QueuePriority priority, Queue_Object_Popup_Base* popup, QueueType type, std::any obj);
    void RemoveFromQueue(QueueType type);
    void UIEventManager_OnClosePanelFromQueue(QueueType type);
    bool UIEventManager_OnGetIsQueueEmpty(QueueType type) const;

private:
    bool ShowMainQueue();
    bool ShowSubQueue();
    bool ShowPopupQueue();
    void RemoveFromMainQueue();
    void RemoveFromSubQueue();
    void RemoveFromPopupQueue();
    void ClearSubQueue();
    void CheckFullPanelOptimization(const Panel_Base* next);
    void CheckQueueEmptyEvent();
    // One "main panel opened" per "main panel closed", so that the bars always come back.
    void AnnounceMainPanelOpened();
    void AnnounceMainPanelClosed();

    CustomQueue::PriorityQueue<Queue_Object_Panel_Base*> mainQueue;
    CustomQueue::PriorityQueue<Queue_Object_Panel_Base*> subQueue;
    CustomQueue::PriorityQueue<Queue_Popup_Object_With_Custom_Object> popupQueue;
    bool isSubQueueShowable = true;
    bool isMainQueueShowable = true;
    bool isPopupQueueShowable = true;
    bool isPanelHiddenEventSent = false;
    bool isQueueEmptyEventSent = false;
    bool isMainPanelOpenedEventSent = false;
    bool isClearingSubQueue = false;
    std::optional<AndroidBackButtonController> androidBackButtonController;
    engine::Subscriptions subscriptions_;
};
