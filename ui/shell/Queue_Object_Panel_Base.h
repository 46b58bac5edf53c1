#pragma once

#include "ui/shell/Panel_Base.h"
#include "core/events/HubArguments.h"

// A panel put on screen through the main or the sub lane of the panel queue: it asks to be
// queued, the queue opens it when its turn comes, and closing it frees the lane.
class Queue_Object_Panel_Base : public Panel_Base {
public:
    QueuePriority queuePriority = QueuePriority::Normal;
    QueueType queueType = QueueType::Main; // its own lane, used for Original requests
    QueueType tempQueueType = QueueType::Main; // the lane of the latest request
    bool isOnQueue = false;
    bool IsOnQueue() const { return isOnQueue; }

    void OpenPanel() override { Panel_Base::OpenPanel(); }
    void ClosePanel() override;
    // Each panel decides whether it queues itself (as a rule through AddToQueue).
    virtual void AddPanelToQueue(QueueType type) = 0;

    void AddToQueue(QueueType type);
    void AddToQueue(QueueType type, QueuePriority priority);
    void RemoveFromQueue();
    // Opens the panel directly, outside the queue.
    void Activate() { OpenPanel(); }
};
