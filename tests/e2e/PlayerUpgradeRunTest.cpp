// The player upgrade script played by the real game, which is killed right after the back key
// closed the panel (long before any autosave): the levels bought and the cash they cost are in the
// save all the same, and the next start loads them.
#include "tests/support/GameProcess.h"
#include "tests/support/StatusLine.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

#include "core/save/AllPlayerData.h"
#include "core/save/CurrencyData.h"
#include "core/save/SaveManager.h"
#include "engine/store/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace {

constexpr int kSeatedPlayer = 43; // the start grant's player in the first slot

struct Saved {
    double cash = 0;
    PlayerVariablesData player;
};

Saved ReadSave(const std::filesystem::path& data) {
    engine::SqlitePreferenceStore store(data / "preferences.db");
    const auto currency = CurrencyData::FromJson(nlohmann::json::parse(store.GetString(SaveManager::CurrencyDataKey, "{}")));
    const auto players = AllPlayerData::FromJson(nlohmann::json::parse(store.GetString(SaveManager::AllPlayerDataKey, "{}")));
    Saved saved{currency.totalCash, {}};
    if (players.playerVariablesDatas.count(kSeatedPlayer)) saved.player = players.playerVariablesDatas.at(kSeatedPlayer);
    return saved;
}

TEST(PlayerUpgradeRun, LevelsBoughtInThePanelAndTheirCostAreSavedWhenItClosesAndLoadAfterARestart) {
    qvtest::TempDir dir;
    const auto data = dir / "data";
    const std::string script = std::string(QV_TEST_FIXTURES) + "/../scripts/player-upgrade.script";
    double shownAtKill = -1;
    std::string output;
    {
        qvtest::GameProcess game({"--headless", "--seconds", "100", "--data-dir", data.string(), "--script", script});
        while (const auto line = game.ReadLine()) {
            if (const auto status = qvtest::ReadStatusLine(*line); status && status->session >= 14.8) {
                shownAtKill = status->cash;
                break;
            }
        }
        game.Signal(SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(game.Wait())) << game.output();
        output = game.output();
    }
    ASSERT_GE(shownAtKill, 0) << "every step of the script held until the panel closed:\n" << output;

    const Saved killed = ReadSave(data);
    // X1 bought one round, MAX at least one more.
    EXPECT_GE(killed.player.moneyPerShotActualLevel, 3);
    EXPECT_GT(killed.player.moneyPerShotSubLevel, 1);
    EXPECT_NEAR(killed.cash, shownAtKill, 1.0) << "the cash after the purchases, saved when the panel closed";
    EXPECT_LT(killed.cash, 60) << output;

    const qvtest::RunResult restart = qvtest::RunGame("--headless --seconds 1 --data-dir " + data.string());
    ASSERT_EQ(restart.exitCode, 0) << restart.output;
    const Saved again = ReadSave(data);
    EXPECT_EQ(again.player.moneyPerShotActualLevel, killed.player.moneyPerShotActualLevel);
    EXPECT_EQ(again.player.speedSubLevel, killed.player.speedSubLevel);
    EXPECT_GE(again.cash, killed.cash) << "loaded as saved, then earning";
    EXPECT_LT(again.cash, killed.cash + 60);
}

} // namespace
