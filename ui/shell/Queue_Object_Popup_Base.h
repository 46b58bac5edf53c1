#pragma once

#include "core/events/HubArguments.h"
#include "engine/core/Handle.h"
#include "ui/shell/buttons/DelayedButtonActiver.h"
#include "ui/shell/Panel_Base.h"

#include <any>

// A popup that shows itself through the popup lane of the panel queue, opened with a payload.
class Queue_Object_Popup_Base : public Panel_Base {
public:
    QueuePriority queuePriority = QueuePriority::Normal;
    QueueType queueType = QueueType::Popup; // its configured lane
    QueueType tempQueueType = QueueType::Popup; // the lane it was last queued on
    // Optional: keeps the popup's buttons inactive for a moment after it opens with its payload.
    engine::Handle<DelayedButtonActiver> delayedButtonActiver;
    bool isOnQueue = false;
    bool IsOnQueue() const { return isOnQueue; }

    using Panel_Base::OpenPanel;
    void ClosePanel() override;
    // The queue's way of opening the popup; derived popups read the payload, then call this.
    virtual void OpenPanel(std::any obj);
    virtual void AddPanelToQueue(QueueType type, std::any obj) = 0;
    // The sound of the popup coming up; a popup with a sound of its own replaces it.
    virtual void PlayPopUpSound();

    void AddToQueue(QueueType type, std::any obj);
    void RemoveFromQueue();
    void Activate(std::any obj) { OpenPanel(std::move(obj)); }
};
