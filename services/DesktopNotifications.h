#pragma once

#include "engine/core/Handle.h"
#include "services/MobileNotifications_BASE.h"

namespace engine {
class LocalNotificationScheduler;
}
class NotificationBanner;

// The notification schedule on the desktop: each notification goes to the desktop scheduler
// stand-in (the schedule file in the data folder), and one that falls due while the game runs is
// shown on the banner. Without a scheduler installed nothing is scheduled.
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
    engine::LocalNotificationScheduler* scheduler_ = nullptr;
};
