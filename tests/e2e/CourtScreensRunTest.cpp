// The court screens played by the real game from a save of a player who has what a script needs:
// what the script buys is in the save that the next start loads and writes back.
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

#include "core/save/AllMapData.h"
#include "core/save/SaveManager.h"
#include "engine/store/SqlitePreferenceStore.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

// Gives the saved player of a first start a user level, cash, and open slots on the first court.
void GiveTheSavedPlayer(const std::filesystem::path& data, int level, double cash, int openSlots) {
    engine::SqlitePreferenceStore store(data / "preferences.db");
    auto global = nlohmann::json::parse(store.GetString(SaveManager::GlobalDataKey, "{}"));
    global["1"] = level;
    store.SetString(SaveManager::GlobalDataKey, global.dump());
    store.SetString(SaveManager::CurrencyDataKey, nlohmann::json{{"1", cash}, {"2", 0}}.dump());
    auto maps = nlohmann::json::parse(store.GetString(SaveManager::AllMapDataKey, "{}"));
    auto& slots = maps["1"]["0"]["10"];
    for (int i = 0; i < openSlots && i < static_cast<int>(slots.size()); ++i) slots[i]["2"] = 2; // unlocked
    store.SetString(SaveManager::AllMapDataKey, maps.dump());
    store.Flush();
}

// A first start of the game in a fresh data folder, then the given script from the save it left.
struct ScriptedSession {
    qvtest::TempDir dir;
    std::string data = " --data-dir " + (dir / "data").string();

    void FirstStart() {
        const qvtest::RunResult first = qvtest::RunGame("--headless --seconds 2" + data);
        ASSERT_EQ(first.exitCode, 0) << first.output;
    }
    void Play(const char* script, int seconds) {
        const qvtest::RunResult run = qvtest::RunGame("--headless --seconds " + std::to_string(seconds) + data + " --script " +
                                                      std::string(QV_TEST_FIXTURES) + "/e2e/" + script);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_NE(run.output.find("input script played to its end"), std::string::npos) << run.output;
        const qvtest::RunResult restart = qvtest::RunGame("--headless --seconds 2" + data);
        ASSERT_EQ(restart.exitCode, 0) << restart.output;
    }
    nlohmann::json Saved(std::string_view key) {
        engine::SqlitePreferenceStore store(dir / "data" / "preferences.db");
        return nlohmann::json::parse(store.GetString(key, "{}"));
    }
};

TEST(CourtScreensRun, AHeldUpgradeRaisesTheFloorShowsItsLevelUpAndIsSaved) {
    ScriptedSession session;
    ASSERT_NO_FATAL_FAILURE(session.FirstStart());
    GiveTheSavedPlayer(session.dir / "data", 3, 5e6, 0);
    ASSERT_NO_FATAL_FAILURE(session.Play("court-upgrade.script", 12));

    const auto maps = AllMapData::FromJson(session.Saved(SaveManager::AllMapDataKey));
    ASSERT_TRUE(maps.mapVariablesDatas.count(0));
    const MapVariablesData& court = maps.mapVariablesDatas.at(0);
    EXPECT_EQ(court.floorLevel, 2);
    EXPECT_EQ(court.spectatorLevel, 1) << "only the held part";
    EXPECT_EQ(court.hoopLevel, 1);
}

TEST(CourtScreensRun, BuyingTheNextCourtAndGoingThereIsSaved) {
    ScriptedSession session;
    ASSERT_NO_FATAL_FAILURE(session.FirstStart());
    GiveTheSavedPlayer(session.dir / "data", 5, 1e7, 3);
    ASSERT_NO_FATAL_FAILURE(session.Play("buy-next-court.script", 8));

    const auto maps = AllMapData::FromJson(session.Saved(SaveManager::AllMapDataKey));
    ASSERT_TRUE(maps.mapVariablesDatas.count(1));
    EXPECT_TRUE(maps.mapVariablesDatas.at(1).isUnlocked);
    EXPECT_EQ(session.Saved(SaveManager::GlobalDataKey).value("11", -1), 1) << "the second court is the one on show";
    EXPECT_LT(session.Saved(SaveManager::CurrencyDataKey).value("1", 0.0), 1e7 - 7.9e6) << "the price was paid";
}

} // namespace
