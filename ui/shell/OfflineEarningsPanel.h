#pragma once

#include "ui/shell/Queue_Object_Popup_Base.h"

// The popup that offers the money earned while the game was away.
class OfflineEarningsPanel : public Queue_Object_Popup_Base {
public:
    // The least absence, in seconds, that offers offline earnings on return.
    static constexpr float TimeToShowOfflineEarningsPanelAfterXSeconds = 60;

    // Queues the popup in its configured lane unless it is already queued.
    void DealWithOfflineEarningsAfterSomeTimeSpentAWK();

    void AddPanelToQueue(QueueType type, std::any obj) override { AddToQueue(type, std::move(obj)); }
};
