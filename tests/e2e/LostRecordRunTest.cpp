// The real game on a save that lost the courts or the players record (unreadable, or cut short in
// a damaged file): it restores what the other records need, says what was reset, and earns again.

#include "core/save/SaveManager.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "tests/support/RunGame.h"
#include "tests/support/StatusLine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Session {
    double cashAtStart = -1, cashAtEnd = -1;
    std::string output;
};

// A headless run of the given seconds that taps the court once a second.
Session Play(const fs::path& data, const fs::path& script, int seconds) {
    const auto result = qvtest::RunGame("--headless --seconds " + std::to_string(seconds) + " --fixed-dt 0.05 --data-dir " +
                                        data.string() + " --script " + script.string());
    EXPECT_EQ(result.exitCode, 0) << result.output;
    Session run{-1, -1, result.output};
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);)
        if (const auto status = qvtest::ReadStatusLine(line)) {
            if (run.cashAtStart < 0) run.cashAtStart = status->cash;
            run.cashAtEnd = status->cash;
        }
    return run;
}

void Unreadable(const fs::path& data, std::vector<std::string_view> keys) {
    engine::SqlitePreferenceStore store(data / "preferences.db");
    for (const auto key : keys) store.SetString(key, "{\"1\": {\"43\": ");
    store.Flush();
}

TEST(LostRecordRun, ASaveThatLostTheCourtsOrThePlayersEarnsAgainAndSaysWhatWasReset) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> damage;
        const char* reset; // the part of the game the notice names
    } cases[] = {
        {"the players unreadable", [](const fs::path& d) { Unreadable(d, {SaveManager::AllPlayerDataKey}); }, "player cards"},
        {"the courts unreadable", [](const fs::path& d) { Unreadable(d, {SaveManager::AllMapDataKey}); }, "courts"},
        {"both unreadable", [](const fs::path& d) { Unreadable(d, {SaveManager::AllMapDataKey, SaveManager::AllPlayerDataKey}); },
         "courts, player cards"},
        {"the file cut to half its length",
         [](const fs::path& d) { fs::resize_file(d / "preferences.db", fs::file_size(d / "preferences.db") / 2); }, "player cards"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qvtest::TempDir dir;
        std::string taps = "1.0 expect UI/LoadingPanel hidden\n";
        for (int t = 2; t <= 60; ++t) taps += std::to_string(t) + " tap 270 480\n";
        const auto script = dir.Write("taps.script", taps);
        const auto data = dir / "data";

        // A first session that earned (short enough that the next start shows no offline popup).
        const Session first = Play(data, script, 30);
        ASSERT_GT(first.cashAtEnd, 0) << first.output;
        ASSERT_FALSE(fs::exists(data / "preferences.db-wal")) << "the log is in the file, so the cut reaches the rows";
        c.damage(data);

        // A scripted minute on the damaged save.
        const Session second = Play(data, script, 62);
        EXPECT_GT(second.cashAtEnd, second.cashAtStart + 100) << second.output;
        EXPECT_NE(second.output.find(std::string("the game says: Part of your save could not be read: Started afresh: ") + c.reset +
                                     ". Your start player is back on the court."),
                  std::string::npos)
            << second.output;
    }
}

} // namespace
