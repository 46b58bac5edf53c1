// The game killed (SIGKILL) at many instants of a scripted session: after every restart each saved
// record loads, and at most the last autosave interval of the cash it had shown is lost.

#include "core/bootstrap/AutosaveTimer.h"
#include "core/save/SaveManager.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "tests/support/GameProcess.h"
#include "tests/support/StatusLine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(CrashRecovery, AKilledGameLosesAtMostTheLastAutosaveIntervalAndEveryRecordLoads) {
    qvtest::TempDir dir;
    const auto data = dir / "data";
    std::string taps;
    for (int t = 1; t < 200; ++t) taps += std::to_string(t) + " tap 270 480\n";
    const auto script = dir.Write("session.script", taps);
    // Seconds of each run's session at which it is killed, none on an autosave's edge, each late
    // enough that the taps before its last autosave have surely scored.
    const double killAt[] = {51.3, 43.7, 77.1, 62.9, 95.5};

    for (const double at : killAt) {
        SCOPED_TRACE("killed at " + std::to_string(at) + " s");
        std::vector<qvtest::StatusLine> shown;
        {
            qvtest::GameProcess game({"--headless", "--seconds", "100000", "--fixed-dt", "0.05", "--data-dir",
                                      data.string(), "--script", script.string()});
            while (const auto line = game.ReadLine()) {
                if (line->find("cannot be read") != std::string::npos || line->find("damaged") != std::string::npos)
                    ADD_FAILURE() << "after a kill: " << *line;
                if (const auto status = qvtest::ReadStatusLine(*line)) shown.push_back(*status);
                if (!shown.empty() && shown.back().session >= at) break;
            }
            game.Signal(SIGKILL);
            const int status = game.Wait();
            ASSERT_TRUE(WIFSIGNALED(status)) << game.output();
        }
        ASSERT_FALSE(shown.empty());

        engine::SqlitePreferenceStore store(data / "preferences.db");
        for (const auto key : {SaveManager::GlobalDataKey, SaveManager::AllMapDataKey, SaveManager::AllPlayerDataKey,
                               SaveManager::CurrencyDataKey, SaveManager::BoosterActiveTimerDataKey}) {
            ASSERT_TRUE(store.HasKey(key)) << key;
            EXPECT_TRUE(nlohmann::json::accept(store.GetString(key, ""))) << key;
            EXPECT_FALSE(store.HasKey(std::string(key) + ".corrupt")) << key;
        }
        const double saved = nlohmann::json::parse(store.GetString(SaveManager::CurrencyDataKey, "{}"))["1"].get<double>();
        // The cash shown one autosave interval (and a status line) before the kill is saved.
        double due = 0;
        for (const qvtest::StatusLine& s : shown)
            if (s.session <= shown.back().session - AutosaveTimer::Interval - 1) due = s.cash;
        EXPECT_GT(due, 0) << "the session earned before the interval";
        EXPECT_GE(saved, due * 0.999) << "shown " << shown.back().cash << " at " << shown.back().session << " s";
    }
}

} // namespace
