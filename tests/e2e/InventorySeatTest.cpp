// The inventory played by the real game: a new player opens it from the overview's slot marker,
// seats the second starting player from that card's menu, and the seat is what the save holds.
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

#include "core/bootstrap/FirstSessionManager.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/ShippedContent.h"
#include "core/save/AllMapData.h"
#include "core/save/SaveManager.h"
#include "engine/store/SqlitePreferenceStore.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

TEST(InventorySeat, APlayerSeatedFromTheCardMenuIsInTheSave) {
    qvtest::TempDir dir;
    const std::string script = std::string(QV_TEST_FIXTURES) + "/../scripts/inventory-seat-player.script";
    // The data directory is new for this test, so the run starts without a save, as a new player's
    // would.
    const qvtest::RunResult run = qvtest::RunGame("--headless --seconds 14 --data-dir " + (dir / "data").string() +
                                                  " --script " + script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // A zero exit code alone does not show that the script finished, so its closing message is
    // required before the save is trusted as the script's result.
    ASSERT_NE(run.output.find("input script played to its end"), std::string::npos) << run.output;

    engine::SqlitePreferenceStore store(dir / "data" / "preferences.db");
    // A missing record is parsed as an empty object, so it fails at the check for map 0 below
    // instead of as a JSON parse error.
    const auto maps = AllMapData::FromJson(nlohmann::json::parse(store.GetString(SaveManager::AllMapDataKey, "{}")));
    ASSERT_TRUE(maps.mapVariablesDatas.count(0));
    const auto& slots = maps.mapVariablesDatas.at(0).slots;
    ASSERT_TRUE(slots.has_value());
    ASSERT_FALSE(slots->empty());
    const int seated = slots->front().assignedPlayerId;
    EXPECT_NE(seated, -1) << "the slot is not left empty by the swap";
    // The expected id comes from the card list loaded in the test's own process, so the content is
    // selected before that list is asked for.
    ShippedContent::Use();
    const Card_Player_SO* second = AllPlayerCards_SO::Instance().PlayerCards().at(FirstSessionManager::SecondPlayerPosition);
    EXPECT_EQ(seated, second->Id()) << "the first slot holds the player chosen in the inventory";
    // Starts at 1 because slot 0 is the seat itself; a swap that copied the player instead of
    // moving them would show the same id here.
    for (std::size_t i = 1; i < slots->size(); ++i)
        EXPECT_NE((*slots)[i].assignedPlayerId, seated) << "one seat per player";
}

} // namespace
