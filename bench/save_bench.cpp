// Saving and loading a maxed game (every court and slot unlocked and seated: the game's own save,
// loaded by the game) on the SQLite store the game plays on.
//
// BM_FullSave: before each full save, every record that play changes is changed (XP, cash, a
// player card's count, a court's last active time, a booster card's count, the tutorial counter,
// the analytics total), so the save writes them all; nothing that play leaves alone is touched. The
// same run times a bare SQLite transaction writing the same rows (the keys and texts that save
// changed) into a database of the store's table with the store's journal and sync settings (WAL,
// synchronous=NORMAL, no automatic checkpoint but a passive one after every so many syncs, as the
// store's thread runs them), with reused prepared statements. Both are timed as
// the frame sees them (game_ms, bare_ms) and until durable against a power loss (the save waits
// for the store's sync thread; the bare transaction syncs its log itself). The target: the full
// save takes at most 1.5 times the bare one.
//
// BM_LevelUpSave: the save a level-up makes inside its frame (the global record, flushed at once,
// with a fresh XP figure): its mean, its 99th and 99.9th percentiles and its worst case, against
// the frame's budget for it. On a machine shared with other work the worst case is the scheduler's.
#include "bench/support/GameOnFolder.h"
#include "bench/support/MaxedSave.h"
#include "bench/support/TemporaryFolder.h"
#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/AnalyticsListenerVariables_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/save/SaveManager.h"
#include "core/save/TutorialData.h"
#include "engine/store/WalSync.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A budget for a save point inside a frame: an eighth of a 60 fps frame.
constexpr double kSavePointBudgetMs = 2.0;

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

struct MaxedGame {
    bench::TemporaryFolder folder;
    std::unique_ptr<bench::GameOnFolder> game;

    MaxedGame() {
        bench::WriteMaxedSave(folder.path());
        game = std::make_unique<bench::GameOnFolder>(folder.path());
        game->StartUp();
    }
};

MaxedGame& Maxed() {
    static MaxedGame maxed;
    return maxed;
}

// What a stretch of play changes in every record that play changes.
void Play(long round) {
    auto& globals = GlobalVariablesHolder_SO::Instance();
    globals.XPGainedInCurrentLevel.SetValue(globals.XPGainedInCurrentLevel.Value() + 1);
    CurrencyManager_SO::Instance().AddCash(1);
    const auto& cards = AllPlayerCards_SO::Instance().PlayerCards();
    Card_Player_SO& card = *cards[static_cast<std::size_t>(round) % cards.size()];
    card.CardCount().SetValue(card.CardCount().Value() + 1);
    const auto& courts = AllMaps_SO::Instance().Map_SOs();
    courts[static_cast<std::size_t>(round) % courts.size()]->lastActiveTime =
        engine::DateTime::FromUtc(2026, 1, 1) + engine::TimeSpan::FromSeconds(static_cast<double>(round));
    const auto& boosters = AllBoosterCards_SO::Instance().BoosterCards();
    Card_Booster_SO& booster = *boosters[static_cast<std::size_t>(round) % boosters.size()];
    booster.CardCount().SetValue(booster.CardCount().Value() + 1);
    ++globals.TutorialData->PlayerUpgradeCount;
    AnalyticsListenerVariables_SO::Instance().TotalCashAnalytics().totalCash += 1;
}

constexpr std::array<std::string_view, 13> kRecordKeys{
    SaveManager::GlobalDataKey,          SaveManager::AllMapDataKey,
    SaveManager::AllPlayerDataKey,       SaveManager::AllBoosterDataKey,
    SaveManager::AllQuestDataKey,        SaveManager::AllGuaranteePacketDataKey,
    SaveManager::CurrencyDataKey,        SaveManager::StockDataKey,
    SaveManager::TutorialDataKey,        SaveManager::AnalyticsListenerDataKey,
    SaveManager::BoosterActiveTimerDataKey, SaveManager::BoosterCooldownTimerDataKey,
    SaveManager::DunkDataKey};

using Rows = std::vector<std::pair<std::string, std::string>>;

Rows RecordTexts(const engine::PreferenceStore& store) {
    Rows rows;
    for (std::string_view key : kRecordKeys)
        if (store.HasKey(key)) rows.emplace_back(std::string(key), store.GetString(key, ""));
    return rows;
}

// The rows of after that differ from before.
Rows Changed(const Rows& before, const Rows& after) {
    Rows changed;
    for (const auto& row : after)
        if (std::find(before.begin(), before.end(), row) == before.end()) changed.push_back(row);
    return changed;
}

// A database with the store's table, journal and sync settings, written the way the store writes.
class BareDatabase {
public:
    explicit BareDatabase(const std::filesystem::path& path) : log_(path.string() + "-wal") {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("cannot open the bare database");
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=NORMAL");
        Execute("PRAGMA wal_autocheckpoint=0");
        Execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
        begin_ = Prepare("BEGIN IMMEDIATE");
        commit_ = Prepare("COMMIT");
        upsert_ = Prepare("INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                          "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    }
    ~BareDatabase() {
        for (sqlite3_stmt* statement : {begin_, commit_, upsert_}) sqlite3_finalize(statement);
        sqlite3_close(db_);
        if (logFile_ >= 0) ::close(logFile_);
    }

    void Write(const Rows& rows) {
        Step(begin_);
        for (const auto& [key, text] : rows) {
            sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
            sqlite3_bind_int(upsert_, 2, 1);
            sqlite3_bind_text64(upsert_, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
            Step(upsert_);
        }
        Step(commit_);
    }

    // Syncs the log to the disk and copies it into the database every so many commits, as the
    // store's sync thread does after a commit (without the copies the log would grow for ever).
    void SyncLog() {
        if (logFile_ < 0) logFile_ = ::open(log_.c_str(), O_RDONLY | O_CLOEXEC);
        if (logFile_ < 0 || ::fdatasync(logFile_) != 0) throw std::runtime_error("cannot sync the bare log");
        if (++commits_ % engine::WalSync::kCommitsPerCheckpoint == 0)
            sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }

private:
    void Execute(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sql);
    }
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql);
        return statement;
    }
    void Step(sqlite3_stmt* statement) {
        if (sqlite3_step(statement) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }

    std::string log_;
    int logFile_ = -1;
    std::uint64_t commits_ = 0;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

void BM_FullSave(benchmark::State& state) {
    MaxedGame& maxed = Maxed();
    engine::SqlitePreferenceStore& store = maxed.game->store();
    BareDatabase bare(maxed.folder.path() / "bare.db");
    double gameMs = 0, bareMs = 0, gameDurableMs = 0, bareDurableMs = 0;
    long round = 0, rows = 0;
    for (auto _ : state) {
        Play(++round);
        const Rows before = RecordTexts(store);
        auto start = Clock::now();
        SaveManager::SaveData();
        const double game = MsSince(start);
        store.WaitUntilDurable();
        gameDurableMs += MsSince(start);
        const Rows written = Changed(before, RecordTexts(store));
        start = Clock::now();
        bare.Write(written);
        bareMs += MsSince(start);
        bare.SyncLog();
        bareDurableMs += MsSince(start);
        gameMs += game;
        rows += static_cast<long>(written.size());
        state.SetIterationTime(game / 1000);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["game_ms"] = gameMs / n;
    state.counters["bare_ms"] = bareMs / n;
    state.counters["game/bare"] = gameMs / bareMs;
    state.counters["durable_game/bare"] = gameDurableMs / bareDurableMs;
    state.counters["rows"] = static_cast<double>(rows) / n;
}
BENCHMARK(BM_FullSave)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2);

void BM_LevelUpSave(benchmark::State& state) {
    Maxed();
    auto& globals = GlobalVariablesHolder_SO::Instance();
    std::vector<double> times;
    times.reserve(1 << 20);
    for (auto _ : state) {
        globals.XPGainedInCurrentLevel.SetValue(globals.XPGainedInCurrentLevel.Value() + 1);
        const auto start = Clock::now();
        SaveManager::SaveGlobalGameData(true);
        const double ms = MsSince(start);
        if (times.size() < times.capacity()) times.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    std::sort(times.begin(), times.end());
    auto at = [&](double share) { return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))]; };
    state.counters["p99_ms"] = at(0.99);
    state.counters["p99.9_ms"] = at(0.999);
    state.counters["worst_ms"] = times.back();
    state.counters["budget_ms"] = kSavePointBudgetMs;
}
BENCHMARK(BM_LevelUpSave)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2);

void BM_LoadAll(benchmark::State& state) {
    Maxed();
    for (auto _ : state) SaveManager::LoadAll();
}
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMillisecond);

} // namespace
