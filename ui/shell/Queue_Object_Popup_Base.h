#pragma once

#include "ui/shell/Panel_Base.h"
#include "ui/shell/QueueTypes.h"

#include <any>

// A popup that shows itself through a lane of the panel queue.
class Queue_Object_Popup_Base : public Panel_Base {
public:
    QueuePriority queuePriority = QueuePriority::Normal;
    QueueType queueType = QueueType::Popup; // its configured lane
    bool isOnQueue = false;
    QueueType tempQueueType = QueueType::Popup; // the lane it was last queued on

    virtual void AddPanelToQueue(QueueType queueType, std::any obj) = 0;

protected:
    void AddToQueue(QueueType queueType, std::any obj);
};
