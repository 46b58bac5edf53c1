// The real game binary killed (SIGKILL) while a pack taken from the store is being opened: after the
// restart every card of that pack is owned and the pack's stock stays spent, so nothing was lost and
// nothing can be had twice.
#include "tests/host/HeadlessGame.h"
#include "tests/support/GameProcess.h"
#include "tests/support/StatusLine.h"
#include "tests/support/TempDir.h"

#include "core/bootstrap/FirstSessionManager.h"
#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/save/SaveManager.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "store/packs/AllPacks_SO.h"
#include "store/packs/Pack_Random_SO.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

int OwnedCards() {
    int owned = 0;
    for (const Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards()) owned += card->cardCount.Value();
    for (const Card_Booster_SO* card : AllBoosterCards_SO::Instance().BoosterCards()) owned += card->cardCount.Value();
    return owned;
}

// The cards a game started on these saved records owns once its first court has seated its player
// (a new game's starting cards are granted by then).
int OwnedCardsOnLoad(engine::MemoryPreferenceStore& store) {
    HeadlessGame game(store);
    EXPECT_NE(game.StartUpWithSeatedPlayer(), nullptr);
    return OwnedCards();
}

struct RemoteConfigFile {
    explicit RemoteConfigFile(const std::filesystem::path& file) {
        setenv("QUORVALE_REMOTE_CONFIG_FILE", file.c_str(), 1);
    }
    ~RemoteConfigFile() { unsetenv("QUORVALE_REMOTE_CONFIG_FILE"); }
};

TEST(PackOpeningKilledRun, APackKilledMidOpeningIsOwnedWholeAfterTheRestartAndItsStockStaysSpent) {
    qvtest::TempDir dir;
    const auto data = dir / "data";
    // Only player cards in the daily free pack, so that every card it gives is counted below.
    const auto remote = dir.Write("remote.json", R"({"Daily_Free_Pack_Values":
        "{\"stock\":1,\"playerDropRate\":100,\"boosterDropRate\":0,\"cashDropRate\":0,\"goldDropRate\":0}"})");
    RemoteConfigFile remoteConfig(remote);
    setenv("QUORVALE_PRIVACY_REGION", "nonEu", 1);
    // The store's daily free pack, taken through its real controls and swiped open; the script
    // ends with the first card on screen, waiting for a tap.
    const auto script = dir.Write("free-pack.script", R"(
1.0 expect UI/LoadingPanel hidden
2.0 press UI/UpperNavigationPanel/Bar/StoreButton
2.5 press UI/StorePanel/Content/ScrollView/Content/DailyPacks/DailyFreePackStoreItem
3.3 press UI/StoreItemDetailPanel/Card/PackPanel/BuyButtons/BuyFree
3.8 expect UI/CardPackOpeningPanel shown
4.0 press UI/CardPackOpeningPanel/SwipeArea
6.0 expect UI/CardPackOpeningPanel shown
6.0 expect UI/CardPackOpeningPanel/Summary hidden
)");
    {
        qvtest::GameProcess game({"--headless", "--seconds", "100000", "--data-dir", data.string(), "--script", script.string()});
        // Past the script's last check, with the card still waiting for its tap.
        ASSERT_TRUE(game.WaitUntil([](const std::string& line) { return qvtest::ShowsSessionOf(line, 7); })) << game.output();
        game.Signal(SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(game.Wait()));
    }

    engine::MemoryPreferenceStore killed, fresh;
    {
        engine::SqlitePreferenceStore saved(data / "preferences.db");
        for (std::string_view key :
             {SaveManager::GlobalDataKey, SaveManager::AllMapDataKey, SaveManager::AllPlayerDataKey, SaveManager::AllBoosterDataKey,
              SaveManager::AllQuestDataKey, SaveManager::AllGuaranteePacketDataKey, SaveManager::CurrencyDataKey,
              SaveManager::StockDataKey, SaveManager::TutorialDataKey, SaveManager::AnalyticsListenerDataKey,
              SaveManager::BoosterActiveTimerDataKey, SaveManager::BoosterCooldownTimerDataKey, SaveManager::DunkDataKey})
            if (saved.HasKey(key)) killed.SetString(key, saved.GetString(key, ""));
        if (saved.HasKey(FirstSessionManager::StartGrantDoneKey)) killed.SetInt(FirstSessionManager::StartGrantDoneKey, 1);
        killed.Flush();
        const auto stock = nlohmann::json::parse(saved.GetString(SaveManager::StockDataKey, "{}"), nullptr, false);
        const bool listed = stock.is_object() && stock.contains("1") && stock["1"].is_object();
        EXPECT_EQ(listed ? stock["1"].value("DAILY_FREE_PACK", -1) : -1, 0) << "the pack taken is spent in the save";
    }
    const int before = OwnedCardsOnLoad(fresh);
    const int after = OwnedCardsOnLoad(killed);
    const Pack_Random_SO* pack = AllPacks_SO::Instance().DailyFreePack();
    ASSERT_NE(pack, nullptr);
    EXPECT_GE(after - before, pack->MinNumberOfCards()) << "every card of the pack is owned after the kill";
    EXPECT_LE(after - before, pack->MaxNumberOfCards()) << "and none twice";
    unsetenv("QUORVALE_PRIVACY_REGION");
}

} // namespace
