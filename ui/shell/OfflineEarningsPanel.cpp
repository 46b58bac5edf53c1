#include "ui/shell/OfflineEarningsPanel.h"

void OfflineEarningsPanel::DealWithOfflineEarningsAfterSomeTimeSpentAWK() {
    if (isOnQueue) return;
    AddPanelToQueue(QueueType::Original, {});
}
