// Star-up in the real game: a seated player holding enough cards is starred up from its upgrade
// panel, the star-up panel is closed with the back key, and the game is killed a second after the
// press, before the star-up's own fade has ended: the new star is in the save and loads again.
#include "tests/support/GameProcess.h"
#include "tests/support/StatusLine.h"
#include "tests/support/RunGame.h"
#include "tests/support/SavedRecord.h"
#include "tests/support/TempDir.h"

#include "core/save/AllPlayerData.h"
#include "core/save/SaveManager.h"
#include "engine/store/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

constexpr int kSeatedPlayer = 43; // the start grant's player in the first slot

PlayerVariablesData SavedPlayer(const std::filesystem::path& data) {
    engine::SqlitePreferenceStore store(data / "preferences.db");
    const auto players = AllPlayerData::FromJson(nlohmann::json::parse(store.GetString(SaveManager::AllPlayerDataKey, "{}")));
    return players.playerVariablesDatas.at(kSeatedPlayer);
}

TEST(StarUpRun, TheStarIsSavedAtThePressAndSurvivesAKillBeforeTheFadeEnds) {
    qvtest::TempDir dir;
    const auto data = dir / "data";
    ASSERT_EQ(qvtest::RunGame("--headless --seconds 1 --data-dir " + data.string()).exitCode, 0);
    int starBefore = 0;
    // The player owns cards beyond its star: enough for the next one.
    qvtest::EditSavedRecord(data, SaveManager::AllPlayerDataKey, [&starBefore](nlohmann::json& players) {
        auto& record = players["1"][std::to_string(kSeatedPlayer)];
        starBefore = record["2"].get<int>();
        record["0"] = 10;
    });
    const auto script = dir.Write("star-up.script", R"(
1.2 tap 87 159
1.4 expect UI/PlayerUpgradePanel shown
1.4 expect UI/PlayerUpgradePanel/Content/Header/StarUpButton shown
1.4 expect UI/PlayerUpgradePanel/Content/Header/RequiredCards hidden
1.6 tap 270 642
1.8 expect UI/PlayerStarUpPanel shown
2.0 tap 270 110
2.1 expect UI/PlayerStarUpPanel/Content/Before/StarUpButton hidden
2.5 back
2.7 expect UI/PlayerStarUpPanel hidden
)");
    std::string output;
    bool reached = false;
    {
        qvtest::GameProcess game({"--headless", "--seconds", "100", "--data-dir", data.string(), "--script", script.string()});
        while (const auto line = game.ReadLine())
            if (qvtest::ShowsSessionOf(*line, 2.9)) {
                reached = true;
                break;
            }
        game.Signal(SIGKILL);
        game.Wait();
        output = game.output();
    }
    ASSERT_TRUE(reached) << "every step held:\n" << output;
    EXPECT_EQ(SavedPlayer(data).starCount, starBefore + 1);

    ASSERT_EQ(qvtest::RunGame("--headless --seconds 1 --data-dir " + data.string()).exitCode, 0);
    const PlayerVariablesData loaded = SavedPlayer(data);
    EXPECT_EQ(loaded.starCount, starBefore + 1) << "loaded and saved again";
}

} // namespace
