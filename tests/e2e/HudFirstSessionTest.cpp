// The HUD's first-session scripts played by the real game, then their saves read back: what the
// purchases and upgrades pressed on screen left is what the next start loads.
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

struct Saved {
    CurrencyData currency;
    AllMapData maps;
};

// Plays tests/scripts/<name>.script headless for the given seconds and reads the save it left.
Saved PlayAndRead(const std::string& name, int seconds) {
    qvtest::TempDir dir;
    const std::string script = std::string(QV_TEST_FIXTURES) + "/../scripts/" + name + ".script";
    const qvtest::RunResult run = qvtest::RunGame("--headless --seconds " + std::to_string(seconds) + " --data-dir " +
                                                  (dir / "data").string() + " --script " + script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("input script played to its end"), std::string::npos) << run.output;
    engine::SqlitePreferenceStore store(dir / "data" / "preferences.db");
    return {CurrencyData::FromJson(nlohmann::json::parse(store.GetString(SaveManager::CurrencyDataKey, "{}"))),
            AllMapData::FromJson(nlohmann::json::parse(store.GetString(SaveManager::AllMapDataKey, "{}")))};
}

TEST(HudFirstSession, TheUpgradesHeldInTheOverviewAreInTheSave) {
    const Saved saved = PlayAndRead("hud-first-session", 47);
    // The script saw the cash fall below 300 from 300 or more while it held the upgrade, and a few
    // seconds of play followed.
    EXPECT_GE(saved.currency.totalCash, 0);
    EXPECT_LT(saved.currency.totalCash, 1500) << "less a few seconds of play since";
    ASSERT_TRUE(saved.maps.mapVariablesDatas.count(0));
    const MapVariablesData& first = saved.maps.mapVariablesDatas.at(0);
    // How many steps the hold could buy depends on the cash the taps earned (two need 462); the
    // repeat itself is checked by the longer second-slot run below.
    EXPECT_TRUE(first.floorLevel > 1 || first.floorSubLevel >= 2)
        << "the hold bought a floor upgrade: level " << first.floorLevel << " sub-level " << first.floorSubLevel;
    EXPECT_EQ(first.spectatorSubLevel, 1) << "only the held part";
    EXPECT_EQ(first.hoopSubLevel, 1);
}

TEST(HudFirstSession, TheSlotBoughtWithThePopupItsPlayerAndTheUpgradesHeldAreInTheSave) {
    const Saved saved = PlayAndRead("hud-second-slot", 256);
    ASSERT_TRUE(saved.maps.mapVariablesDatas.count(0));
    const MapVariablesData& first = saved.maps.mapVariablesDatas.at(0);
    ASSERT_TRUE(first.slots && first.slots->size() == 5);
    EXPECT_EQ(first.slots->at(1).lockStatus, LockStatus::UNLOCKED) << "bought";
    EXPECT_NE(first.slots->at(0).assignedPlayerId, -1);
    EXPECT_NE(first.slots->at(1).assignedPlayerId, -1) << "the second starting player seated in it";
    EXPECT_NE(first.slots->at(1).assignedPlayerId, first.slots->at(0).assignedPlayerId);
    EXPECT_EQ(first.slots->at(2).lockStatus, LockStatus::LOCKED_BUT_UNLOCKABLE) << "the next one for sale, not bought";
    EXPECT_TRUE(first.floorLevel > 1 || first.floorSubLevel >= 3) << "the hold bought floor upgrades";
    // The script saw the hold end with the cash short of the next step.
    EXPECT_GE(saved.currency.totalCash, 0);
    EXPECT_LT(saved.currency.totalCash, 1000);
}

} // namespace
