// The desktop notification schedule: one file in the data folder, always whole.

#include "engine/services/LocalNotificationScheduler.h"

#include "engine/core/Log.h"
#include "engine/platform/DurableFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace {

nlohmann::json ReadSchedule(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

TEST(LocalNotificationSchedulerTest, EveryChangeRewritesTheWholeScheduleInOneFile) {
    qvtest::TempDir dir;
    engine::LocalNotificationScheduler scheduler(dir.Path() / "data");
    const engine::DateTime evening = engine::DateTime::FromUtc(2026, 3, 2, 18, 0, 0);
    const int daily = scheduler.Schedule("Come back", "Your court misses you", evening, "");
    const int levelUp = scheduler.Schedule("Level up", "Almost there", evening.AddSeconds(3600), "levelup");
    EXPECT_NE(daily, levelUp);

    nlohmann::json schedule = ReadSchedule(scheduler.FilePath());
    ASSERT_EQ(schedule["notifications"].size(), 2u);
    EXPECT_EQ(schedule["notifications"][1]["data"], "levelup");
    EXPECT_EQ(schedule["notifications"][0]["fireTime"], evening.ToString());
    EXPECT_EQ(schedule["notifications"][0]["title"], "Come back");

    scheduler.Cancel(daily);
    schedule = ReadSchedule(scheduler.FilePath());
    ASSERT_EQ(schedule["notifications"].size(), 1u);
    EXPECT_EQ(schedule["notifications"][0]["id"], levelUp);

    scheduler.CancelAll();
    EXPECT_TRUE(ReadSchedule(scheduler.FilePath())["notifications"].empty());
    // Nothing but the schedule is left in the folder.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path() / "data")) ++files;
    EXPECT_EQ(files, 1u);
}

TEST(LocalNotificationSchedulerTest, AFolderThatCannotBeWrittenIsWarnedAboutAndTheOldScheduleStays) {
    qvtest::TempDir dir;
    engine::LocalNotificationScheduler scheduler(dir.Path());
    scheduler.Schedule("Kept", "old", engine::DateTime::FromUtc(2026, 3, 2, 18, 0, 0), "");
    // A folder where the temporary file would go makes the write fail.
    std::filesystem::path blocker = scheduler.FilePath();
    blocker += ".tmp";
    std::filesystem::create_directory(blocker);

    std::vector<std::string> warnings;
    const auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { warnings.emplace_back(line); });
    const int id = scheduler.Schedule("New", "new", engine::DateTime::FromUtc(2026, 3, 3, 18, 0, 0), "");
    engine::Log::SetSink(previous);

    EXPECT_GT(id, 0);
    EXPECT_EQ(warnings.size(), 1u);
    const nlohmann::json schedule = ReadSchedule(scheduler.FilePath());
    ASSERT_EQ(schedule["notifications"].size(), 1u);
    EXPECT_EQ(schedule["notifications"][0]["title"], "Kept");
}

// The path of each file or folder synced.
std::vector<std::string> syncedPaths;
bool syncFails = false;

int RecordingSync(int fd) {
    std::error_code error;
    syncedPaths.push_back(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error).string());
    if (syncFails) {
        errno = EIO;
        return -1;
    }
    return 0;
}

// The new schedule is on the disk before it takes the old one's place, and a schedule that cannot
// be made durable never replaces the old one.
TEST(LocalNotificationSchedulerTest, TheNewScheduleIsSyncedBeforeItReplacesTheOldOne) {
    qvtest::TempDir dir;
    engine::LocalNotificationScheduler scheduler(dir.Path());
    const auto fsync = engine::FileSync::Use(&RecordingSync);
    syncedPaths.clear();
    syncFails = false;
    scheduler.Schedule("Kept", "old", engine::DateTime::FromUtc(2026, 3, 2, 18, 0, 0), "");
    const std::string schedule = std::filesystem::canonical(scheduler.FilePath()).string();
    const std::vector<std::string> expected{schedule + ".tmp", std::filesystem::canonical(dir.Path()).string()};
    EXPECT_EQ(syncedPaths, expected) << "the new file first, then the folder that names it";

    syncFails = true;
    std::vector<std::string> warnings;
    const auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { warnings.emplace_back(line); });
    scheduler.Schedule("New", "new", engine::DateTime::FromUtc(2026, 3, 3, 18, 0, 0), "");
    engine::Log::SetSink(previous);
    engine::FileSync::Use(fsync);

    EXPECT_EQ(warnings.size(), 1u);
    const nlohmann::json kept = ReadSchedule(scheduler.FilePath());
    ASSERT_EQ(kept["notifications"].size(), 1u);
    EXPECT_EQ(kept["notifications"][0]["title"], "Kept");
    EXPECT_FALSE(std::filesystem::exists(schedule + ".tmp"));
}

TEST(LocalNotificationSchedulerTest, DueNotificationsAreTakenEarliestFirstAndLeaveTheFile) {
    qvtest::TempDir dir;
    engine::LocalNotificationScheduler scheduler(dir.Path());
    const engine::DateTime noon = engine::DateTime::FromUtc(2026, 3, 2, 12, 0, 0);
    // Scheduled out of order, and one shown at another offset: due is by the instant, not the clock face.
    scheduler.Schedule("Later", "", noon.AddSeconds(600), "");
    scheduler.Schedule("Sooner", "", noon.AddSeconds(60).ToLocal(-300), "");
    scheduler.Schedule("Tomorrow", "", noon.AddSeconds(86400), "");

    EXPECT_FALSE(scheduler.TakeDue(noon).has_value());
    const auto first = scheduler.TakeDue(noon.AddSeconds(700));
    const auto second = scheduler.TakeDue(noon.AddSeconds(700));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->title, "Sooner");
    EXPECT_EQ(second->title, "Later");
    EXPECT_FALSE(scheduler.TakeDue(noon.AddSeconds(700)).has_value());
    const nlohmann::json schedule = ReadSchedule(scheduler.FilePath());
    ASSERT_EQ(schedule["notifications"].size(), 1u);
    EXPECT_EQ(schedule["notifications"][0]["title"], "Tomorrow");
}

} // namespace
