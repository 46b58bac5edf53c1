// The first-session script of the HUD played by the real game, then its save read back: the
// cash the upgrades left and the floor levels they bought are what the next start loads.
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

#include "core/save/AllMapData.h"
#include "core/save/CurrencyData.h"
#include "core/save/SaveManager.h"
#include "engine/store/SqlitePreferenceStore.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

TEST(HudFirstSession, TheUpgradesHeldInTheOverviewAreInTheSave) {
    qvtest::TempDir dir;
    const std::string script = std::string(QV_TEST_FIXTURES) + "/../scripts/hud-first-session.script";
    const qvtest::RunResult run = qvtest::RunGame("--headless --seconds 47 --data-dir " + (dir / "data").string() +
                                                  " --script " + script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("input script played to its end"), std::string::npos) << run.output;

    engine::SqlitePreferenceStore store(dir / "data" / "preferences.db");
    const auto currency = CurrencyData::FromJson(nlohmann::json::parse(store.GetString(SaveManager::CurrencyDataKey, "{}")));
    const auto maps = AllMapData::FromJson(nlohmann::json::parse(store.GetString(SaveManager::AllMapDataKey, "{}")));
    // The script saw the cash fall below 300 from 300 or more while it held the upgrade, and a few
    // seconds of play followed.
    EXPECT_GE(currency.totalCash, 0);
    EXPECT_LT(currency.totalCash, 1500) << "less a few seconds of play since";
    ASSERT_TRUE(maps.mapVariablesDatas.count(0));
    const MapVariablesData& first = maps.mapVariablesDatas.at(0);
    EXPECT_TRUE(first.floorLevel > 1 || first.floorSubLevel >= 3)
        << "one hold bought more than one floor upgrade: level " << first.floorLevel << " sub-level " << first.floorSubLevel;
    EXPECT_EQ(first.spectatorSubLevel, 1) << "only the held part";
    EXPECT_EQ(first.hoopSubLevel, 1);
}

} // namespace
