/*
 * Runs the game as a child process with no window and judges it from outside, by its exit code,
 * its printed output and the play time it left in the preferences database. Runs that end by
 * themselves go through RunGame; a test that has to signal a live game, or start a second one
 * beside it, holds a GameProcess. The play time is read after the process has ended, when its last
 * save is on disk.
 */
#include "engine/store/SqlitePreferenceStore.h"
#include "tests/support/GameProcess.h"
#include "tests/support/RunGame.h"
#include "tests/support/StatusLine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using qvtest::RunGame;
using qvtest::RunResult;

namespace fs = std::filesystem;

// The fallback of -1 lies below every bound the tests set, so a missing record, which parses as an
// empty object, fails them just as a missing field does.
float SavedPlayTime(const fs::path& dataDir) {
    engine::SqlitePreferenceStore store(dataDir / "preferences.db");
    return nlohmann::json::parse(store.GetString("globalData", "{}")).value("21", -1.0f);
}

TEST(HeadlessRun, SavesOnQuitAndTheNextRunCarriesOn) {
    qvtest::TempDir data;
    const std::string args = "--headless --frames 600 --data-dir " + data.Path().string();
    const RunResult first = RunGame(args);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("stopped after 600 frames"), std::string::npos) << first.output;
    const float afterFirst = SavedPlayTime(data.Path());
    // A bound of 9 s over 600 frames asks for more than 0.015 s of play a frame.
    EXPECT_GT(afterFirst, 9.0f);

    ASSERT_EQ(RunGame(args).exitCode, 0);
    // The second run has to add its own 9 s to the loaded total; a run that began again from zero
    // would save about the first value and fail.
    EXPECT_GT(SavedPlayTime(data.Path()), afterFirst + 9.0f) << "play time over all sessions grows";
}

TEST(HeadlessRun, BadOptionsAreRefusedWithTheUsage) {
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--frames lots", "--frames expects a number"},
        {"--seconds inf", "--seconds must be a finite number"},
        {"--seconds nan", "--seconds must be a finite number"},
        {"--fixed-dt nan", "--fixed-dt must be above 0"},
        {"--seconds 1e300", "more frames than a run can count"},
        {"--seconds 1e12 --fixed-dt 1e-9", "more frames than a run can count"},
    };
    // A NaN makes every ordered comparison false, so a plain "too small" check lets it pass. In
    // the last case both numbers are finite and it is their quotient, 1e21 frames, that is beyond
    // a 64-bit count.
    for (const auto& c : cases) {
        const RunResult result = RunGame(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << c.arguments << ": " << result.output;
    }
}

// Ctrl-C, SIGTERM and a closed terminal's SIGHUP all end a running game saved and cleanly.
TEST(HeadlessRun, AnInterruptATerminationAndAHangUpSaveAndExitCleanly) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        qvtest::TempDir data;
        qvtest::GameProcess game({"--headless", "--data-dir", data.Path().string()});
        // a paced run past start-up; under load a paced run may skip the exact figure
        ASSERT_TRUE(game.WaitUntil([](const std::string& line) { return qvtest::ShowsSessionOf(line, 1.0); }))
            << game.output();
        game.Signal(signal);
        const int status = game.Wait();
        // Each of these signals kills a process that does not handle it, and a killed process has
        // no exit code; a normal exit therefore shows that the game caught the signal.
        ASSERT_TRUE(WIFEXITED(status)) << game.output();
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_GT(SavedPlayTime(data.Path()), 0.5f);
    }
}

TEST(HeadlessRun, ASecondGameOnTheSameDataFolderIsRefused) {
    qvtest::TempDir data;
    qvtest::GameProcess first({"--headless", "--data-dir", data.Path().string()});
    // The second game may start only once the first is up, or the two would race for the folder.
    ASSERT_TRUE(first.WaitFor("running")) << first.output();
    const RunResult second = RunGame("--headless --frames 10 --data-dir " + data.Path().string());
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.output.find("in use by another game"), std::string::npos) << second.output;
    first.Signal(SIGTERM);
    // Wait gives the raw process status, which is 0 only for a normal exit with code 0. It also
    // holds the last run back until the first game is gone.
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_EQ(RunGame("--headless --frames 10 --data-dir " + data.Path().string()).exitCode, 0) << "free again";
}

TEST(HeadlessRun, ADamagedSaveFileIsKeptAsideAndTheGameStartsSayingSo) {
    qvtest::TempDir data;
    // The filler overwrites the place of the header by which SQLite knows its files, so this
    // cannot open as a database.
    data.Write("preferences.db", std::string(20000, '#') + " not what the game wrote");
    const RunResult run = RunGame("--headless --frames 30 --data-dir " + data.Path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("damaged"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("kept as"), std::string::npos) << run.output;
    EXPECT_GT(SavedPlayTime(data.Path()), 0.1f) << "the new file holds this run";
}

} // namespace
