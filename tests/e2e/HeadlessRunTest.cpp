#include "engine/store/SqlitePreferenceStore.h"
#include "tests/support/RunGame.h"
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
    EXPECT_GT(afterFirst, 9.0f);

    ASSERT_EQ(RunGame(args).exitCode, 0);
    EXPECT_GT(SavedPlayTime(data.Path()), afterFirst + 9.0f) << "play time over all sessions grows";
}

TEST(HeadlessRun, BadOptionsAreRefusedWithTheUsage) {
    const RunResult result = RunGame("--frames lots");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("--frames expects a number"), std::string::npos) << result.output;
}

TEST(HeadlessRun, AnInterruptSavesAndExitsCleanly) {
    qvtest::TempDir data;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string dir = data.Path().string();
        freopen("/dev/null", "w", stdout);
        execl(QV_APP_BINARY, QV_APP_BINARY, "--headless", "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500)); // a paced run: past start-up
    kill(child, SIGINT);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_GT(SavedPlayTime(data.Path()), 0.5f);
}

} // namespace
