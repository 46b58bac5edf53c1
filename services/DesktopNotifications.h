#pragma once

#include "engine/core/Handle.h"
#include "services/MobileNotifications_BASE.h"

namespace engine {
class DesktopNotificationTimers;
class LocalNotificationScheduler;
}
class NotificationBanner;

// The notification schedule on the desktop. Where the session can show notifications at their time
// (a notification service and a user service manager), each goes there, and every rebuild stops
// the ones scheduled before. Elsewhere each goes to the schedule file in the data folder, and one
// that falls due while the game runs is shown on the banner. With neither nothing is scheduled.
class DesktopNotifications : public MobileNotifications_BASE {
public:
    DesktopNotifications() : MobileNotifications_BASE(true) {}

    engine::Handle<NotificationBanner> banner;

    void Update() override;

protected:
    void CreateChannel() override;
    void CancelAllNotifications() override;
    int SetNotificationOnPlatform(const NotificationInfo& text, engine::DateTime fireTime,
                                  std::string_view data) override;

private:
    engine::DesktopNotificationTimers* desktop_ = nullptr;
    engine::LocalNotificationScheduler* scheduler_ = nullptr;
};
