#pragma once

#include "ui/shell/QueueTypes.h"
#include "engine/core/Component.h"

#include <any>
#include <array>

class TutorialManager;
class Queue_Object_Panel_Base;
class Queue_Object_Popup_Base;

// Owns the main, sub and popup lanes of the panel queue and tells whether anything is queued.
class QueueManager : public engine::Component {
public:
    void Init(TutorialManager& tutorialManager);
    void Tick(float deltaTime);

    bool IsAllQueuesEmpty() const;
    // After each add or remove: announces the change between "nothing queued" and "something queued".
    void CheckQueueEmptyEvent();

    void OnDestroy() override;

private:
    void AddToUiPanelQueue(QueuePriority priority, Queue_Object_Panel_Base* panel, QueueType type);
    void RemoveFromUiPanelQueue(QueueType type);
    void AddToUiPopupQueue(QueuePriority priority, Queue_Object_Popup_Base* popup, QueueType type, std::any obj);
    void RemoveFromUiPopupQueue(QueueType type);
    void ClosePanelFromQueue(QueueType type);
    bool GetIsQueueEmpty(QueueType type);

    static int Lane(QueueType type, QueueType original);
    void Add(int lane);
    void Remove(int lane);

    TutorialManager* tutorialManager_ = nullptr;
    std::array<int, 3> queued_{}; // main, sub, popup
    bool emptyNoticeSent_ = false;
};
