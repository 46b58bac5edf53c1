#include "services/DesktopNotifications.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/data/NotificationInfo_SO.h"
#include "engine/core/Log.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/services/DesktopNotificationTimers.h"
#include "engine/services/LocalNotificationScheduler.h"
#include "services/ServicesPlatform.h"
#include "ui/shell/NotificationBanner.h"

#include <exception>

void DesktopNotifications::CreateChannel() {
    const ServicesPlatform* platform = ServicesPlatform::Installed();
    engine::DesktopNotificationTimers* desktop = platform ? platform->desktopNotifications : nullptr;
    desktop_ = desktop && desktop->Available() ? desktop : nullptr;
    scheduler_ = desktop_ || !platform ? nullptr : platform->notifications;
}

void DesktopNotifications::CancelAllNotifications() {
    MobileNotifications_BASE::CancelAllNotifications();
    if (desktop_) desktop_->CancelAll();
    if (scheduler_) scheduler_->CancelAll();
}

int DesktopNotifications::SetNotificationOnPlatform(const NotificationInfo& text, engine::DateTime fireTime,
                                                    std::string_view data) {
    if (desktop_) {
        // The service manager keeps the device's clock: hand it the time still to wait.
        const engine::UnbiasedClock* clock = PlatformServices::Current().unbiasedClock;
        return clock ? desktop_->Schedule(text.Title(), text.Body(), fireTime - clock->LocalNow()) : -1;
    }
    if (!scheduler_) return -1;
    try {
        return scheduler_->Schedule(text.Title(), text.Body(), fireTime, data);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("a notification cannot be scheduled: ") + error.what());
        return -1;
    }
}

void DesktopNotifications::Update() {
    if (!scheduler_) return;
    const engine::UnbiasedClock* clock = PlatformServices::Current().unbiasedClock;
    if (!clock) return;
    if (auto due = scheduler_->TakeDue(clock->Now())) {
        engine::Log::Info("notification received: " + due->title);
        if (NotificationBanner* shown = banner.Get()) shown->Show(due->title, due->body);
    }
}
