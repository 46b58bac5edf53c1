// Saving while the game runs: a stop at any instant loses at most the last 30 s of play, and a store
// that cannot be written never ends the game.

#include "tests/host/HeadlessGame.h"

#include "core/data/CurrencyManager_SO.h"
#include "core/save/SaveManager.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// A record that was never flushed reads as -1, so a comparison with an expected amount fails
// plainly and the parse does not throw.
double FlushedCash(const engine::MemoryPreferenceStore& store) {
    return nlohmann::json::parse(store.GetFlushedString(SaveManager::CurrencyDataKey, "{\"1\": -1}"))["1"].get<double>();
}

// Steps frames until their lengths add up to at least the given seconds.
void Play(HeadlessGame& game, double seconds) {
    for (double t = 0; t < seconds; t += HeadlessGame::kFrame) game.Frame();
}

// The sink writes into errors and infos, so they are declared before the member whose initializer
// installs it. It also captures this object's address, so the object must stay where it is until
// the destructor puts the earlier sink back. Levels other than Error land in infos.
struct ErrorLines {
    std::vector<std::string> errors, infos;
    engine::Log::Sink previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
        (level == engine::LogLevel::Error ? errors : infos).emplace_back(line);
    });
    ~ErrorLines() { engine::Log::SetSink(previous); }
    int Count(const std::vector<std::string>& lines, std::string_view part) const {
        int n = 0;
        // Adds 0 or 1 for each line, so a line that holds the part twice counts once.
        for (const auto& line : lines) n += line.find(part) != std::string::npos;
        return n;
    }
};

TEST(SaveDuringPlay, AKillAfterThirtySecondsOfPlayKeepsTheCashAndTheLevelTogether) {
    engine::MemoryPreferenceStore store;
    double cash = 0;
    int level = 0;
    {
        HeadlessGame game(store);
        game.StartUp();
        CurrencyManager_SO::Instance().AddCash(51'700);
        GlobalVariablesHolder_SO::Instance().level.SetValue(4);
        // Half a second past the 30 s interval, so one autosave has run and a little unsaved play
        // follows it.
        Play(game, 30.5);
        cash = CurrencyManager_SO::Instance().TotalCashAmount();
        level = GlobalVariablesHolder_SO::Instance().level.Value();
        // Dropped while the game is still alive, before its destruction could flush anything.
        store.DiscardUnflushed(); // killed: no pause, no quit
    }
    HeadlessGame next(store);
    next.StartUp();
    EXPECT_GE(CurrencyManager_SO::Instance().TotalCashAmount(), 51'700);
    // Cash earned after the autosave may be lost, hence a range; the level did not change since,
    // so it must match exactly.
    EXPECT_LE(CurrencyManager_SO::Instance().TotalCashAmount(), cash);
    EXPECT_EQ(GlobalVariablesHolder_SO::Instance().level.Value(), level);
}

TEST(SaveDuringPlay, AStoreThatCannotBeWrittenIsSaidAtStartOnceAndTheGameSavesWhenItCanAgain) {
    engine::MemoryPreferenceStore store;
    store.SetFailFlushes(true);
    // Created before the game so that lines logged during Create are caught.
    ErrorLines log;
    HeadlessGame game(store);
    game.Create();
    EXPECT_EQ(log.Count(log.errors, "cannot be saved"), 1) << "said at once, before the first frame";

    game.StartUp();
    CurrencyManager_SO::Instance().AddCash(900);
    EXPECT_NO_THROW(Play(game, 65)); // two autosaves fail, and the game plays on
    EXPECT_EQ(log.Count(log.errors, "cannot be saved"), 1);
    EXPECT_FALSE(store.HasFlushedKey(SaveManager::CurrencyDataKey));

    store.SetFailFlushes(false);
    // Longer than one interval, so a save falls inside it: after 65 s the next is due at 90 s, and
    // play now reaches 96 s.
    Play(game, 31);
    EXPECT_GE(FlushedCash(store), 900) << "the next save made the kept writes durable";
    EXPECT_EQ(log.Count(log.infos, "can be saved again"), 1);
    game.host->Quit();
}

TEST(SaveDuringPlay, ACourtPartLevelPastTheTableNoLongerStopsStartUp) {
    engine::MemoryPreferenceStore store;
    // Part level 7 and star level 6 lie past their tables. Used as indexes during start-up they
    // would reach outside, so both records are expected under their .corrupt keys and the game
    // starts with fresh values.
    store.SetString(SaveManager::AllMapDataKey, R"({"1": {"0": {"1": true, "3": 7}}})");
    store.SetString(SaveManager::AllPlayerDataKey, R"({"1": {"43": {"2": 6, "18": 2}}})");
    ErrorLines log;
    HeadlessGame game(store);
    EXPECT_NO_THROW({
        game.StartUp();
        Play(game, 2);
    });
    EXPECT_TRUE(game.manager().isGameInitialized);
    EXPECT_TRUE(store.HasKey("allMapData.corrupt"));
    EXPECT_TRUE(store.HasKey("allPlayerData.corrupt"));
    game.host->Quit();
}

} // namespace
