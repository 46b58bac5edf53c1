/*
 * Builds the notification schedule in one pass and leaves the delivery to the derived kind.
 * PrepareAllNotifications empties the old schedule and calls SetNotification once per kind and
 * index; that works out a fire time, drops it if the hour, the shared count, the texts or the lead
 * time forbid it, and hands the rest to SetNotificationOnPlatform. Init has to come first, because
 * the texts and the pack timer are read from the global variables it stores.
 */
#include "services/MobileNotifications_BASE.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/NotificationInfo_SO.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Log.h"
#include "engine/platform/UnbiasedClock.h"

#include <string>

namespace {

const char* Name(MobileNotifications_BASE::NotificationType type) {
    switch (type) {
    case MobileNotifications_BASE::NotificationType::Daily: return "Daily";
    case MobileNotifications_BASE::NotificationType::Weekly: return "Weekly";
    case MobileNotifications_BASE::NotificationType::PackReady: return "PackReady";
    case MobileNotifications_BASE::NotificationType::OfflineEarnings: return "OfflineEarnings";
    case MobileNotifications_BASE::NotificationType::ClaimReward: return "ClaimReward";
    }
    // Reached only by a value outside the enum.
    return "?";
}

// A notification due sooner than this is not worth scheduling.
constexpr double kLeastLeadMinutes = 5;

} // namespace

void MobileNotifications_BASE::Init(ReferenceManager&, GlobalVariablesHolder_SO& globalVariables) {
    engine::CallTrace::Mark("MobileNotifications_BASE::Init");
    globalVariables_ = &globalVariables;
    const std::pair<const char*, const NotificationInfo_SO*> sets[] = {
        {"daily", globalVariables.DailyNotifications()},
        {"weekly", globalVariables.WeeklyNotifications()},
        {"pack ready", globalVariables.PackReadyNotifications()},
        {"offline earnings", globalVariables.OfflineEarningsNotifications()},
        {"double XP", globalVariables.DoubleXpNotifications()},
        {"special offer", globalVariables.SpecialPackOfferNotifications()},
        {"claim reward", globalVariables.ClaimRewardNotifications()},
    };
    // A missing or empty set is reported once here and does not stop Init; SetNotification checks
    // again and skips just the kind concerned.
    for (const auto& [kind, set] : sets)
        if (!set || set->NotificationInfoList().empty())
            engine::Log::Error(std::string("notification texts missing: no ") + kind + " notifications will be scheduled");
    // Comes before any scheduling, since PrepareAllNotifications does nothing until Init has
    // stored the global variables.
    CreateChannel();
}

void MobileNotifications_BASE::PrepareAllNotifications() {
    engine::CallTrace::Mark("MobileNotifications_BASE::PrepareAllNotifications");
    if (!globalVariables_) return; // not initialised: there are no texts to schedule
    // The count has to return to zero before the loops, or a second rebuild would find its places
    // already used. The count is private, so an override must call the base version to reset it.
    CancelAllNotifications();
    for (int i = 0; i < howManyDaysToSendDailyNotifications; ++i) SetNotification(i, NotificationType::Daily);
    for (int i = 0; i <= howManyWeeksToSendWeeklyNotifications; ++i) SetNotification(i, NotificationType::Weekly);
    // The order sets the priority: offline earnings and the pack draw on the shared count first,
    // and claim rewards get what is left, three of five when both were counted.
    SetNotification(0, NotificationType::OfflineEarnings);
    SetNotification(0, NotificationType::PackReady);
    // With the default 6, i runs from 2 to 7, which gives fire times 4, 6, 8, 10, 12 and 14 hours
    // ahead. An i of 1 would fall on the same two hours as the offline earnings.
    for (int i = 2; i <= howManyDaysToSendDailyNotifications + 1; ++i) SetNotification(i, NotificationType::ClaimReward);
}

bool MobileNotifications_BASE::IsTimeAllowedForNotification(engine::DateTime localTime) {
    const int hour = localTime.Hour();
    // Whole hours are compared strictly: 09:59 has hour 9 and is refused, 10:00 and 21:59 pass,
    // 22:00 is refused.
    return hour > BlockedNotificationFinishTime && hour < BlockedNotificationStartTime;
}

void MobileNotifications_BASE::SetNotification(int i, NotificationType type) {
    // Local time, because the check of the allowed hours reads the hour from the fire time derived
    // from it.
    const engine::DateTime now = PlatformServices::Current().unbiasedClock->LocalNow();
    engine::DateTime fireTime;
    bool counted = true;
    switch (type) {
    case NotificationType::Daily:
        fireTime = now.AddSeconds(86400.0 * (i + 1)); // the same clock time on a later day
        counted = false;
        break;
    case NotificationType::Weekly:
        // An i of 0 gives 7 days, 1 gives 14 days.
        fireTime = now.AddSeconds(86400.0 * (7 * i + 7));
        counted = false;
        break;
    case NotificationType::PackReady: fireTime = now + DailyPacksRemaining(); break;
    case NotificationType::OfflineEarnings: fireTime = now.AddSeconds(2 * 3600.0); break;
    case NotificationType::ClaimReward: fireTime = now.AddSeconds(2 * 3600.0 * i); break;
    }
    // A refused time is dropped, not moved: a rebuild at 23:00 puts the daily reminders at 23:00
    // too, so none is scheduled. Checked before the count, so a refusal uses up no place.
    if (!IsTimeAllowedForNotification(fireTime)) return;
    // True here means that the places are used up: after five counted notifications 5 > 4 holds
    // and the sixth is dropped. Daily and weekly reminders skip this test.
    if (counted && IsNoSameNotificationRequired()) return;
    const NotificationInfo_SO* set = TextSet(type);
    if (!set || set->NotificationInfoList().empty()) return; // reported at Init; the other kinds go on
    if (counted) ++scheduledSameDayNotifications_; // used even when the lead time below is too short

    const double leadMinutes = (fireTime - now).TotalMinutes();
    engine::Log::Info(std::string("notification ") + Name(type) + " in " + std::to_string(leadMinutes) + " minutes");
    if (leadMinutes < kLeastLeadMinutes) return;
    const auto& texts = set->NotificationInfoList();
    // The index wraps around the texts: with three of them, claim rewards 2, 3 and 4 take texts 2,
    // 0 and 1. The empty check above keeps the divisor from being zero.
    SetNotificationOnPlatform(texts[static_cast<std::size_t>(i) % texts.size()], fireTime, "");
}

const NotificationInfo_SO* MobileNotifications_BASE::TextSet(NotificationType type) const {
    switch (type) {
    case NotificationType::Daily: return globalVariables_->DailyNotifications();
    case NotificationType::Weekly: return globalVariables_->WeeklyNotifications();
    case NotificationType::PackReady: return globalVariables_->PackReadyNotifications();
    case NotificationType::OfflineEarnings: return globalVariables_->OfflineEarningsNotifications();
    case NotificationType::ClaimReward: return globalVariables_->ClaimRewardNotifications();
    }
    return nullptr;
}

engine::TimeSpan MobileNotifications_BASE::DailyPacksRemaining() const {
    const auto& timers = globalVariables_->UnbiasedTimerList();
    // Searched from the back, so among timers of the same name the last one counts; null entries
    // are passed over.
    for (auto it = timers.rbegin(); it != timers.rend(); ++it)
        if (*it && (*it)->SaveName() == DailyPacksCountdownName) return (*it)->UnbiasedRemaining();
    // With no such timer the pack would be due now, and the lead-time check in SetNotification
    // turns that away.
    return engine::TimeSpan::Zero();
}
