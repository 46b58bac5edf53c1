#include "ui/shell/AndroidBackButtonController.h"

#include "ui/shell/QueueManager.h"

void AndroidBackButtonController::Tick() {
    if (!releasedThisFrame_) return;
    releasedThisFrame_ = false;
    queueManager.OnAndroidBackButtonClicked();
}
