// A court upgrade bought in the court upgrade panel by the real game, from a save of a player who
// has the cash and the user level for it: the floor rises a level, the level-up popup shows, and
// the new level is in the save that the next start loads and writes back.
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

#include "core/save/AllMapData.h"
#include "core/save/SaveManager.h"
#include "engine/store/SqlitePreferenceStore.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

// Gives the saved player of a first start the user level and the cash the script needs.
void MakeALevelThreePlayerWithCash(const std::filesystem::path& data) {
    engine::SqlitePreferenceStore store(data / "preferences.db");
    auto global = nlohmann::json::parse(store.GetString(SaveManager::GlobalDataKey, "{}"));
    global["1"] = 3; // the user level
    store.SetString(SaveManager::GlobalDataKey, global.dump());
    store.SetString(SaveManager::CurrencyDataKey, nlohmann::json{{"1", 5e6}, {"2", 0}}.dump());
    store.Flush();
}

TEST(CourtUpgradeRun, AHeldUpgradeRaisesTheFloorShowsItsLevelUpAndIsSaved) {
    qvtest::TempDir dir;
    const std::string data = " --data-dir " + (dir / "data").string();
    const qvtest::RunResult first = qvtest::RunGame("--headless --seconds 2" + data);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    MakeALevelThreePlayerWithCash(dir / "data");

    const std::string script = std::string(QV_TEST_FIXTURES) + "/e2e/court-upgrade.script";
    const qvtest::RunResult run = qvtest::RunGame("--headless --seconds 12" + data + " --script " + script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("input script played to its end"), std::string::npos) << run.output;
    const qvtest::RunResult restart = qvtest::RunGame("--headless --seconds 2" + data);
    ASSERT_EQ(restart.exitCode, 0) << restart.output;

    engine::SqlitePreferenceStore store(dir / "data" / "preferences.db");
    const auto maps = AllMapData::FromJson(nlohmann::json::parse(store.GetString(SaveManager::AllMapDataKey, "{}")));
    ASSERT_TRUE(maps.mapVariablesDatas.count(0));
    const MapVariablesData& court = maps.mapVariablesDatas.at(0);
    EXPECT_EQ(court.floorLevel, 2);
    EXPECT_EQ(court.spectatorLevel, 1) << "only the held part";
    EXPECT_EQ(court.hoopLevel, 1);
}

} // namespace
