#pragma once

class QueueManager;

// Watches the device back key (escape on the desktop) for the panel queue. The input step notes
// each release; the queue's tick then routes it, so the press acts in the main loop's order.
class AndroidBackButtonController {
public:
    explicit AndroidBackButtonController(QueueManager& queueManager) : queueManager(queueManager) {}

    void NoticeBackKeyReleased() { releasedThisFrame_ = true; }
    void Tick();

private:
    QueueManager& queueManager;
    bool releasedThisFrame_ = false;
};
