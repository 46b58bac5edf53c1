// The game's notification schedule on a desktop: where the session has a notification service and a
// user service manager, every rebuild stops the timers of the one before and schedules its own;
// elsewhere the schedule goes to the file in the data folder, as the game shows it in its window.
#include "services/DesktopNotifications.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/NotificationInfo_SO.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/services/CommandRunner.h"
#include "engine/services/DesktopNotificationTimers.h"
#include "engine/services/LocalNotificationScheduler.h"
#include "services/ServicesPlatform.h"
#include "tests/support/ScopedPlatformServices.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// A user session that keeps the timers it was given, as the service manager does.
struct FakeSession : engine::CommandRunner {
    // Both services are present by default; a test turns one off to get a desktop that lacks it.
    bool hasManager = true;
    bool hasNotificationService = true;
    std::set<std::string> timers;
    std::vector<std::string> programs; // the order of what ran

    // Picks the answer by the program name and, for systemctl, by its third argument; anything not
    // recognised succeeds with no output. Callers must pass at least two arguments, three for
    // systemctl, and four when the third is stop.
    std::optional<Result> Run(const std::vector<std::string>& arguments) override {
        // Keeps the program and up to two arguments, enough to tell commands apart: a stop is
        // recorded as "systemctl --user stop", whatever pattern follows it.
        programs.push_back(arguments[0] + " " + arguments[1] + (arguments.size() > 2 ? " " + arguments[2] : ""));
        if (arguments[0] == "systemctl" && arguments[2] == "is-system-running")
            return Result{hasManager ? 0 : 1, hasManager ? "running\n" : "offline\n"};
        // The exit code is 0 either way. Whether the service exists shows in the printed list
        // alone, so the code under test has to read the output.
        if (arguments[0] == "gdbus")
            return Result{0, hasNotificationService ? "(['org.freedesktop.Notifications'],)" : "([],)"};
        if (arguments[0] == "systemd-run") {
            // "--unit=" has seven characters, so substr(7) leaves the bare unit name. A set holds
            // each name once, so two timers sharing a name would show up as fewer timers than
            // systemd-run commands.
            for (const std::string& a : arguments)
                if (a.starts_with("--unit=")) timers.insert(a.substr(7));
            return Result{0, ""};
        }
        if (arguments[0] == "systemctl" && arguments[2] == "stop") {
            // Cuts the pattern at its star, so a pattern like "abc-*" removes every timer whose
            // name starts with "abc-". Without a star, find returns npos and the whole argument
            // serves as the prefix.
            const std::string prefix = arguments[3].substr(0, arguments[3].find('*'));
            std::erase_if(timers, [&](const std::string& unit) { return unit.starts_with(prefix); });
        }
        return Result{0, ""};
    }
};

NotificationInfo_SO Set(std::vector<std::string> titleKeys) {
    NotificationInfo_SO set;
    for (auto& key : titleKeys) set.notificationInfoList.push_back({std::move(key), key + "_BODY"});
    return set;
}

// The session, clock, desktop timers and file scheduler are declared before platform because its
// initialiser takes their addresses or depends on them. The installation holds a pointer to
// platform, so a test can swap desktopNotifications there and then initialise a new
// DesktopNotifications over it.
struct DesktopNotificationsTest : ::testing::Test {
    qvtest::TempDir data;
    // Time stands still at 21:00 UTC until a test calls Advance, so which notifications are due
    // does not depend on when the test runs.
    engine::ManualClock clock{engine::DateTime::FromUtc(2026, 3, 2, 21, 0), 1000.0, 0};
    engine::UnbiasedClock unbiasedClock{clock, clock, "test-boot"};
    ScopedPlatformServices services{PlatformServices{nullptr, &unbiasedClock}};
    FakeSession session;
    // The unit prefix is derived from the data folder. A second timers object made for the same
    // folder gets the same prefix, and that is how a later run finds and stops the timers of an
    // earlier one.
    engine::DesktopNotificationTimers desktop{session, clock, engine::DesktopNotificationTimers::UnitPrefixFor(data.Path())};
    engine::LocalNotificationScheduler file{data.Path()};
    ServicesPlatform platform = Platform();
    ServicesPlatform::Installation installed{&platform};
    ServicesPlatform Platform() {
        // Both the file and the desktop timers are offered, so each test shows which of the two
        // the schedule was given to.
        ServicesPlatform p;
        p.notifications = &file;
        p.desktopNotifications = &desktop;
        return p;
    }
    // One entry in each set. The globals keep pointers to these members, so they have to live as
    // long as the fixture does.
    NotificationInfo_SO daily = Set({"DAILY"}), weekly = Set({"WEEKLY"}), pack = Set({"PACK"}),
                        offline = Set({"OFFLINE"}), claim = Set({"CLAIM"});
    GlobalVariablesHolder_SO globals;
    ReferenceManager references;
    DesktopNotifications notifications;

    void SetUp() override {
        globals.dailyNotifications = &daily;
        globals.weeklyNotifications = &weekly;
        globals.packReadyNotifications = &pack;
        globals.offlineEarningsNotifications = &offline;
        globals.claimRewardNotifications = &claim;
    }
    // A start of the game: its notifications come up and the schedule is built.
    void Start() {
        notifications.Init(references, globals);
        notifications.PrepareAllNotifications();
    }
    // Counts every systemd-run command so far, including those whose timers have been stopped
    // since. It therefore equals the number of live timers after the first build but not after a
    // later one.
    std::size_t Scheduled() const {
        std::size_t n = 0;
        for (const std::string& p : session.programs) n += p.starts_with("systemd-run");
        return n;
    }
};

TEST_F(DesktopNotificationsTest, EachRebuildReplacesTheTimersOfTheOneBefore) {
    Start();
    // A copy, because the rebuild below changes session.timers.
    const std::set<std::string> first = session.timers;
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.size(), Scheduled()) << "one timer a notification";

    clock.Advance(engine::TimeSpan::FromSeconds(13 * 3600)); // the next morning, 10:00
    // The index of the first command the rebuild will run. The assertion after the rebuild makes
    // sure that such a command exists before it is read.
    const std::size_t before = session.programs.size();
    notifications.PrepareAllNotifications();
    ASSERT_GT(session.programs.size(), before);
    // As the very first command of the rebuild, the stop must come before any new timer: it works
    // by prefix, so run later it would remove the new timers as well.
    EXPECT_EQ(session.programs[before], "systemctl --user stop") << "the old schedule goes first";
    EXPECT_FALSE(session.timers.empty());
    // The names themselves must be new. A rebuild that reused a unit name would fail here even if
    // the old timer had been stopped first.
    for (const std::string& unit : first) EXPECT_EQ(session.timers.count(unit), 0u) << unit << " outlived its rebuild";

    // A new run of the game on the same data folder stops what the last run left.
    engine::DesktopNotificationTimers nextRun{session, clock, engine::DesktopNotificationTimers::UnitPrefixFor(data.Path())};
    // Swapped in before the new DesktopNotifications is initialised, so that the restarted game
    // works through a timers object that knows nothing of the earlier schedule except the shared
    // prefix.
    platform.desktopNotifications = &nextRun;
    const std::set<std::string> left = session.timers;
    DesktopNotifications restarted;
    restarted.Init(references, globals);
    restarted.PrepareAllNotifications();
    for (const std::string& unit : left) EXPECT_EQ(session.timers.count(unit), 0u) << unit;
    EXPECT_EQ(file.Count(), 0u) << "the desktop has them: the game's own schedule stays empty";
    EXPECT_FALSE(std::filesystem::exists(file.FilePath()));
}

TEST_F(DesktopNotificationsTest, WithoutAServiceManagerOrANotificationServiceTheFileKeepsTheSchedule) {
    // Each pass takes away one service and leaves the other, so either absence alone must be
    // enough to send the schedule to the file.
    for (const bool managerMissing : {true, false}) {
        SCOPED_TRACE(managerMissing ? "no user service manager" : "no notification service");
        FakeSession bare;
        bare.hasManager = !managerMissing;
        bare.hasNotificationService = managerMissing;
        engine::DesktopNotificationTimers none{bare, clock, "quorvale-0000abcd"};
        platform.desktopNotifications = &none;
        DesktopNotifications onThisDesktop;
        onThisDesktop.Init(references, globals);
        onThisDesktop.PrepareAllNotifications();
        EXPECT_GT(file.Count(), 0u);
        EXPECT_TRUE(std::filesystem::exists(file.FilePath()));
        // Commands that ask what the desktop offers may run; one that schedules a timer may not.
        for (const std::string& program : bare.programs) EXPECT_FALSE(program.starts_with("systemd-run")) << program;
        EXPECT_TRUE(bare.timers.empty());
    }
}

} // namespace
