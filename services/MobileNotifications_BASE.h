#pragma once

#include "engine/core/Component.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"

#include <string_view>

class ReferenceManager;
class GlobalVariablesHolder_SO;
class NotificationInfo_SO;
struct NotificationInfo;

// The local notification schedule that brings the player back: daily and weekly reminders, the
// offline earnings and the daily pack, and reminders to claim rewards. It is rebuilt from nothing at
// the end of start-up and on a return long enough to count as a restart. Kinds of this component
// hand each notification to a platform's notification service.
class MobileNotifications_BASE : public engine::Component {
public:
    enum class NotificationType { Daily = 0, Weekly = 1, PackReady = 2, OfflineEarnings = 3, ClaimReward = 4 };

    // At most this many counted notifications (pack ready, offline earnings, claim rewards) per rebuild.
    static constexpr int MaxSameNotification = 5;
    // No notification fires from 22:00 to 09:59 local time.
    static constexpr int BlockedNotificationStartTime = 22;
    static constexpr int BlockedNotificationFinishTime = 9;
    static constexpr const char* DailyPacksCountdownName = "DAILY_PACKS";

    int howManyDaysToSendDailyNotifications = 6;
    int howManyWeeksToSendWeeklyNotifications = 5;

    void Init(ReferenceManager& referenceManager, GlobalVariablesHolder_SO& globalVariables);
    void PrepareAllNotifications();
    // Nothing is scheduled on pause: the schedule of the last rebuild stays.
    void PrepareOnPauseNotifications() {}

    bool IsNoSameNotificationRequired() const { return scheduledSameDayNotifications_ > MaxSameNotification - 1; }
    static bool IsTimeAllowedForNotification(engine::DateTime localTime);

protected:
    explicit MobileNotifications_BASE(bool receivesUpdate = false) : engine::Component(receivesUpdate) {}

    virtual void CreateChannel() {}
    // The base forgets its count; a kind also empties the platform's schedule.
    virtual void CancelAllNotifications() { scheduledSameDayNotifications_ = 0; }
    // The platform id of the scheduled notification, -1 when the platform failed.
    virtual int SetNotificationOnPlatform(const NotificationInfo& text, engine::DateTime fireTime,
                                          std::string_view data) = 0;

    GlobalVariablesHolder_SO* globalVariables() const { return globalVariables_; }

private:
    void SetNotification(int i, NotificationType type);
    const NotificationInfo_SO* TextSet(NotificationType type) const;
    engine::TimeSpan DailyPacksRemaining() const;

    GlobalVariablesHolder_SO* globalVariables_ = nullptr;
    int scheduledSameDayNotifications_ = 0;
};
