// Desktop notifications through the user's service manager: what the session is asked, the exact
// commands (argument vectors, game text in a form nothing reads as code), and what is refused.

#include "engine/services/DesktopNotificationTimers.h"

#include "engine/platform/Clocks.h"
#include "engine/services/CommandRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A session whose answers the test sets; every command is kept.
struct FakeSession : engine::CommandRunner {
    std::string managerState = "running\n";
    std::string names = "(['org.freedesktop.DBus', 'org.freedesktop.Notifications'],)\n";
    std::string activatable = "(['org.freedesktop.DBus'],)\n";
    int scheduleExit = 0;
    std::vector<std::vector<std::string>> commands;

    std::optional<Result> Run(const std::vector<std::string>& arguments) override {
        commands.push_back(arguments);
        if (arguments[0] == "systemctl" && arguments[2] == "is-system-running") return Result{0, managerState};
        if (arguments[0] == "gdbus") {
            const bool activatableNames = arguments.back().ends_with("ListActivatableNames");
            return Result{0, activatableNames ? activatable : names};
        }
        if (arguments[0] == "systemd-run") return Result{scheduleExit, ""};
        return Result{0, ""};
    }
    std::vector<std::vector<std::string>> Of(const std::string& program) const {
        std::vector<std::vector<std::string>> found;
        for (const auto& c : commands)
            if (c[0] == program) found.push_back(c);
        return found;
    }
};

struct DesktopNotificationTimersTest : ::testing::Test {
    FakeSession session;
    engine::ManualClock clock{engine::DateTime::FromUtc(2026, 3, 2, 9, 30), 0, 60};
    engine::DesktopNotificationTimers timers{session, clock, "quorvale-0000abcd"};
};

TEST_F(DesktopNotificationTimersTest, TheSessionNeedsBothAServiceManagerAndANotificationService) {
    const struct {
        const char* managerState;
        const char* names;
        const char* activatable;
        bool available;
    } cases[] = {
        {"running\n", "(['org.freedesktop.Notifications'],)", "([],)", true},
        {"degraded\n", "([],)", "(['org.freedesktop.Notifications'],)", true}, // started on the first call
        {"offline\n", "(['org.freedesktop.Notifications'],)", "([],)", false},
        {"running\n", "(['org.freedesktop.NotificationsExtra'],)", "([],)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.managerState) + c.names + c.activatable);
        FakeSession asked;
        asked.managerState = c.managerState;
        asked.names = c.names;
        asked.activatable = c.activatable;
        engine::DesktopNotificationTimers desktop(asked, clock, "quorvale-0000abcd");
        EXPECT_EQ(desktop.Available(), c.available);
        const auto askedOnce = asked.commands.size();
        EXPECT_EQ(desktop.Available(), c.available);
        EXPECT_EQ(asked.commands.size(), askedOnce) << "asked once";
        if (!c.available) {
            EXPECT_EQ(desktop.Schedule("t", "b", engine::TimeSpan::FromSeconds(60)), -1);
            desktop.CancelAll();
            EXPECT_EQ(asked.commands.size(), askedOnce) << "nothing is scheduled or stopped";
        }
    }
}

TEST_F(DesktopNotificationTimersTest, ANotificationIsATimerOfItsOwnWhoseTextsCannotBeReadAsAnythingElse) {
    const std::string title = "Cash \"$HOME\" 100% ; $(rm -rf ~) `id`";
    const std::string body = "Ganhe já \\n ✓";
    EXPECT_EQ(timers.Schedule(title, body, engine::TimeSpan::FromSeconds(2 * 3600 + 0.4)), 1);
    EXPECT_EQ(timers.Schedule("second", "", engine::TimeSpan::FromSeconds(60)), 2);
    const auto runs = session.Of("systemd-run");
    ASSERT_EQ(runs.size(), 2u);
    const std::vector<std::string>& run = runs[0];
    const auto at = [&run](const std::string& argument) { return std::find(run.begin(), run.end(), argument) != run.end(); };
    EXPECT_TRUE(at("--user"));
    EXPECT_TRUE(at("--on-calendar=2026-03-02 11:30:00 UTC")) << "the device's clock plus the lead";
    const auto unit = std::find_if(run.begin(), run.end(), [](const std::string& a) { return a.starts_with("--unit="); });
    ASSERT_NE(unit, run.end());
    EXPECT_TRUE(unit->starts_with("--unit=quorvale-0000abcd-"));
    EXPECT_NE(*unit, *std::find_if(runs[1].begin(), runs[1].end(), [](const std::string& a) { return a.starts_with("--unit="); }));
    // After "--" the service's own command: gdbus calling the notification service.
    const auto command = std::find(run.begin(), run.end(), "--");
    ASSERT_NE(command, run.end());
    EXPECT_EQ(*(command + 1), "gdbus");
    EXPECT_TRUE(at("org.freedesktop.Notifications.Notify"));
    EXPECT_TRUE(at(engine::DesktopNotificationTimers::VariantText(title)));
    EXPECT_TRUE(at(engine::DesktopNotificationTimers::VariantText(body)));
    for (auto it = command; it != run.end(); ++it) {
        EXPECT_EQ(it->find('$'), std::string::npos) << *it << ": nothing for the service manager to expand";
        EXPECT_EQ(it->find('%'), std::string::npos) << *it;
    }
}

TEST_F(DesktopNotificationTimersTest, TextsBecomeLiteralsOfPlainCharactersAndEscapes) {
    using engine::DesktopNotificationTimers;
    EXPECT_EQ(DesktopNotificationTimers::VariantText("Pack ready!"), "\"Pack ready!\"");
    EXPECT_EQ(DesktopNotificationTimers::VariantText("a\"b\\c$d%e"), "\"a\\u0022b\\u005cc\\u0024d\\u0025e\"");
    EXPECT_EQ(DesktopNotificationTimers::VariantText("já\n"), "\"j\\u00e1\\u000a\"");
    EXPECT_EQ(DesktopNotificationTimers::VariantText("\xF0\x9F\x8F\x80"), "\"\\U0001f3c0\"");
    EXPECT_EQ(DesktopNotificationTimers::VariantText("\xC3"), "\"\\ufffd\"") << "a broken sequence";
}

TEST_F(DesktopNotificationTimersTest, APassedTimeOrARefusedTimerSchedulesNothing) {
    EXPECT_EQ(timers.Schedule("t", "b", engine::TimeSpan::FromSeconds(-5)), -1);
    EXPECT_TRUE(session.Of("systemd-run").empty());
    session.scheduleExit = 1;
    EXPECT_EQ(timers.Schedule("t", "b", engine::TimeSpan::FromSeconds(60)), -1);
}

TEST_F(DesktopNotificationTimersTest, CancelAllStopsEveryTimerOfThisGameAlsoThoseOfEarlierRuns) {
    timers.CancelAll();
    const auto stops = session.Of("systemctl");
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.back()[2] == "reset-failed" ? stops[stops.size() - 2] : stops.back(),
              (std::vector<std::string>{"systemctl", "--user", "stop", "quorvale-0000abcd-*.timer"}));
    EXPECT_NE(engine::DesktopNotificationTimers::UnitPrefixFor("/a/data"),
              engine::DesktopNotificationTimers::UnitPrefixFor("/b/data"));
}

TEST(SpawnCommandRunnerTest, GivesTheOutputAndExitCodeAndNoneForAProgramThatIsNotThere) {
    engine::SpawnCommandRunner runner;
    const auto echoed = runner.Run({"printf", "%s|", "a b", "$HOME"});
    ASSERT_TRUE(echoed);
    EXPECT_EQ(echoed->exitCode, 0);
    EXPECT_EQ(echoed->output, "a b|$HOME|") << "each argument as it is, no shell";
    const auto failed = runner.Run({"false"});
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->exitCode, 1);
    EXPECT_FALSE(runner.Run({"/nonexistent/program"}));
}

} // namespace
