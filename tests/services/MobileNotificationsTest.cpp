// The rebuilt notification schedule: which reminders a rebuild at a given local time hands to the
// platform, when they fire, which texts they take, and what missing texts do.
#include "services/MobileNotifications_BASE.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/NotificationInfo_SO.h"
#include "engine/core/Log.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/UnbiasedClock.h"
#include "tests/support/ScopedPlatformServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Scheduled {
    std::string titleKey;
    double hoursAhead;
    bool operator==(const Scheduled&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Scheduled& s) { return out << s.titleKey << " +" << s.hoursAhead << "h"; }

// A platform that keeps what it was asked to schedule.
class RecordingNotifications final : public MobileNotifications_BASE {
public:
    engine::DateTime now;
    std::vector<Scheduled> scheduled;
    int cancelAll = 0;

protected:
    void CancelAllNotifications() override {
        MobileNotifications_BASE::CancelAllNotifications();
        ++cancelAll;
        scheduled.clear();
    }
    int SetNotificationOnPlatform(const NotificationInfo& text, engine::DateTime fireTime, std::string_view) override {
        scheduled.push_back({text.titleLocalizationKey, (fireTime - now).TotalHours()});
        return static_cast<int>(scheduled.size());
    }
};

NotificationInfo_SO Set(std::vector<std::string> titleKeys) {
    NotificationInfo_SO set;
    for (auto& key : titleKeys) set.notificationInfoList.push_back({std::move(key), key + "_BODY"});
    return set;
}

constexpr int kOffsetMinutes = 180; // local time is UTC+3, so a UTC hour in the rules shows

class MobileNotificationsTest : public ::testing::Test {
protected:
    // Time passes to the given local time of 2 March (the online clock follows real time only).
    void SetLocalTime(int hour, int minute) {
        clock.Advance(engine::DateTime::FromUtc(2026, 3, 2, hour, minute).AddSeconds(-60.0 * kOffsetMinutes) - clock.UtcNow());
    }
    void Rebuild() {
        notifications.now = unbiasedClock.LocalNow();
        notifications.Init(references, globals);
        notifications.PrepareAllNotifications();
    }
    void RebuildAt(int hour, int minute) {
        SetLocalTime(hour, minute);
        Rebuild();
    }
    void AddPackCountdown(double secondsLeft) {
        auto countdown = std::make_shared<UnbiasedTimerObject>();
        countdown->CreateTimerObject(MobileNotifications_BASE::DailyPacksCountdownName, static_cast<float>(secondsLeft));
        globals.UnbiasedTimerList().push_back(countdown);
    }
    std::vector<Scheduled> OfKey(const std::string& key) const {
        std::vector<Scheduled> found;
        for (const auto& s : notifications.scheduled)
            if (s.titleKey.rfind(key, 0) == 0) found.push_back(s);
        return found;
    }

    engine::ManualClock clock{engine::DateTime::FromUtc(2026, 3, 1), 1000.0, kOffsetMinutes};
    engine::UnbiasedClock unbiasedClock{clock, clock, "test-boot"};
    ScopedPlatformServices services{PlatformServices{nullptr, &unbiasedClock}};
    NotificationInfo_SO daily = Set({"DAILY_A", "DAILY_B"}), weekly = Set({"WEEKLY"}), pack = Set({"PACK"}),
                        offline = Set({"OFFLINE"}), claim = Set({"CLAIM_A", "CLAIM_B"});
    GlobalVariablesHolder_SO globals;
    ReferenceManager references;
    RecordingNotifications notifications;

    void SetUp() override {
        globals.dailyNotifications = &daily;
        globals.weeklyNotifications = &weekly;
        globals.packReadyNotifications = &pack;
        globals.offlineEarningsNotifications = &offline;
        globals.claimRewardNotifications = &claim;
    }
};

TEST_F(MobileNotificationsTest, AMorningRebuildKeepsTheClockTimeOutOfTheWindowAndStopsAtFiveCounted) {
    RebuildAt(9, 30);
    // Daily and weekly ones would fire at 09:30; pack ready (no countdown) fires now, at 09:30 too.
    // Offline earnings at 11:30, then claim rewards every two hours from 13:30 until five are counted.
    const std::vector<Scheduled> expected = {
        {"OFFLINE", 2}, {"CLAIM_A", 4}, {"CLAIM_B", 6}, {"CLAIM_A", 8}, {"CLAIM_B", 10}};
    EXPECT_EQ(notifications.scheduled, expected);
    EXPECT_TRUE(notifications.IsNoSameNotificationRequired());
}

TEST_F(MobileNotificationsTest, AnEveningRebuildSendsTheRemindersAtTheSameTimeOnLaterDays) {
    RebuildAt(21, 0);
    const std::vector<Scheduled> dailies = {{"DAILY_A", 24}, {"DAILY_B", 48}, {"DAILY_A", 72},
                                            {"DAILY_B", 96}, {"DAILY_A", 120}, {"DAILY_B", 144}};
    EXPECT_EQ(OfKey("DAILY"), dailies);
    std::vector<Scheduled> weeklies;
    for (int week = 1; week <= 6; ++week) weeklies.push_back({"WEEKLY", 24.0 * 7 * week});
    EXPECT_EQ(OfKey("WEEKLY"), weeklies);
    // Offline earnings would come at 23:00; of the claim rewards only +14 h (11:00) is in the day.
    EXPECT_TRUE(OfKey("OFFLINE").empty());
    EXPECT_EQ(OfKey("CLAIM"), (std::vector<Scheduled>{{"CLAIM_B", 14}}));
}

TEST_F(MobileNotificationsTest, ThePackCountdownGivesTheFireTimeAndASoonOneStillCounts) {
    SetLocalTime(10, 0);
    AddPackCountdown(3 * 3600);
    Rebuild();
    ASSERT_EQ(OfKey("PACK").size(), 1u);
    EXPECT_NEAR(OfKey("PACK")[0].hoursAhead, 3, 1e-3);
    EXPECT_EQ(OfKey("CLAIM").size(), 3u); // offline, pack and three claims make five

    // Three minutes left: too soon to schedule, yet it uses one of the five.
    globals.UnbiasedTimerList().clear();
    AddPackCountdown(180);
    Rebuild();
    EXPECT_TRUE(OfKey("PACK").empty());
    EXPECT_EQ(OfKey("CLAIM").size(), 3u);
    EXPECT_EQ(notifications.cancelAll, 2); // each rebuild starts from an empty schedule
}

TEST_F(MobileNotificationsTest, MissingOrEmptyTextSetsAreReportedAndOnlyTheirKindIsSkipped) {
    globals.dailyNotifications = nullptr;
    NotificationInfo_SO none;
    globals.claimRewardNotifications = &none;
    std::vector<std::string> errors;
    const auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    RebuildAt(21, 0);
    engine::Log::SetSink(previous);

    // Daily, claim reward, and the two sets this fixture leaves out (double XP, special offer).
    EXPECT_EQ(errors.size(), 4u);
    EXPECT_TRUE(OfKey("DAILY").empty());
    EXPECT_TRUE(OfKey("CLAIM").empty());
    EXPECT_EQ(OfKey("WEEKLY").size(), 6u);
}

} // namespace
