// A real-money purchase in the real game binary, killed (SIGKILL) after the grant and before the app
// store was told the purchase is finished: after the restart the purchase is granted exactly once.

#include "core/save/SaveManager.h"
#include "engine/services/AppStoreCatalogue.h"
#include "engine/services/PurchaseLedger.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "tests/support/GameProcess.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::string kCatalogue = std::string(QV_TEST_FIXTURES) + "/appstore/Catalogue.json";

// The variables of the simulated app store for the runs of one test.
struct AppStoreEnvironment {
    AppStoreEnvironment() { setenv("QUORVALE_APP_STORE_CATALOGUE_FILE", kCatalogue.c_str(), 1); }
    ~AppStoreEnvironment() {
        for (const char* name : {"QUORVALE_APP_STORE_CATALOGUE_FILE", "QUORVALE_APP_STORE_PENDING_SECONDS",
                                 "QUORVALE_APP_STORE_STOP_AT_FINISH"})
            unsetenv(name);
    }
};

struct Saved {
    engine::PurchaseState state;
    bool durable;
    bool noAdsBought;
};

Saved Read(const std::filesystem::path& data, const std::string& transaction) {
    engine::SqlitePreferenceStore store(data / "preferences.db");
    const engine::PurchaseLedger ledger(store);
    const auto entry = ledger.Find(transaction);
    EXPECT_TRUE(entry.has_value()) << transaction;
    const auto global = nlohmann::json::parse(store.GetString(SaveManager::GlobalDataKey, "{}"));
    return {entry ? entry->state : engine::PurchaseState::Failed, entry && ledger.IsDurably(transaction, entry->state),
            global.value("15", false)};
}

// Lines of the analytics files that name the transaction (its revenue report).
int Reports(const std::filesystem::path& data, const std::string& transaction) {
    int count = 0;
    if (!std::filesystem::exists(data / "analytics")) return 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(data / "analytics")) {
        if (!file.is_regular_file()) continue;
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) count += line.find(transaction) != std::string::npos;
    }
    return count;
}

TEST(RealMoneyPurchaseRun, APurchasePaidLaterIsGrantedOnceThoughTheGameIsKilledBeforeItIsFinished) {
    qvtest::TempDir dir;
    const auto data = dir / "data";
    AppStoreEnvironment environment;
    ASSERT_EQ(qvtest::RunGame("--headless --frames 60 --data-dir " + data.string()).exitCode, 0);

    // The player bought no-ads with a payment still to clear when the game closed.
    std::string transaction;
    {
        engine::SqlitePreferenceStore store(data / "preferences.db");
        engine::PurchaseLedger ledger(store);
        transaction = ledger.Add(*engine::AppStoreCatalogue::Load(kCatalogue).Find("quorvale.noads"), engine::PurchaseState::Pending);
        store.Flush();
    }
    EXPECT_FALSE(Read(data, transaction).noAdsBought);

    // The payment clears at the next start; the game is killed once it granted and saved.
    setenv("QUORVALE_APP_STORE_PENDING_SECONDS", "0", 1);
    setenv("QUORVALE_APP_STORE_STOP_AT_FINISH", "1", 1);
    {
        qvtest::GameProcess game({"--headless", "--seconds", "100000", "--data-dir", data.string()});
        ASSERT_TRUE(game.WaitFor("app store: stopped before finishing the transaction " + transaction)) << game.output();
        game.Signal(SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(game.Wait()));
    }
    const Saved killed = Read(data, transaction);
    EXPECT_EQ(killed.state, engine::PurchaseState::Granted);
    EXPECT_TRUE(killed.durable);
    EXPECT_TRUE(killed.noAdsBought) << "saved with the ledger's mark";
    const int reportsBefore = Reports(data, transaction);
    EXPECT_LE(reportsBefore, 1);

    unsetenv("QUORVALE_APP_STORE_STOP_AT_FINISH");
    const auto run = qvtest::RunGame("--headless --frames 120 --data-dir " + data.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Saved after = Read(data, transaction);
    EXPECT_EQ(after.state, engine::PurchaseState::Finished);
    EXPECT_TRUE(after.noAdsBought);
    EXPECT_EQ(Reports(data, transaction), reportsBefore) << "not granted, nor its revenue reported, again";
}

} // namespace
