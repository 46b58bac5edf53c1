// The boosters list in the real game: a booster started from its row shows its running state and
// countdown, cools down when it ends, and its cooldown skipped for gold costs the shown price once;
// the gold left and the ended cooldown are in the save. A row's details screen opens from the
// row, closes with the back key, and uses its booster. A card of a booster that cools down does not
// start it again from the inventory's card menu.
#include "tests/support/RunGame.h"
#include "tests/support/SavedRecord.h"
#include "tests/support/TempDir.h"

#include "core/save/SaveManager.h"
#include "engine/store/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

// A first start in the data folder, then three cards of the first booster put in its save.
void FirstStartWithThreeCardsOfTheFirstBooster(const std::filesystem::path& data) {
    ASSERT_EQ(qvtest::RunGame("--headless --seconds 1 --data-dir " + data.string()).exitCode, 0);
    qvtest::EditSavedRecord(data, SaveManager::AllBoosterDataKey,
                            [](nlohmann::json& boosters) { boosters["1"]["1"]["1"] = 3; });
}

TEST(BoosterRun, AStartedBoosterRunsThenCoolsDownAndItsGoldSkipChargesTheShownPriceOnce) {
    qvtest::TempDir dir;
    const auto data = dir / "data";
    ASSERT_NO_FATAL_FAILURE(FirstStartWithThreeCardsOfTheFirstBooster(data));
    {
        engine::SqlitePreferenceStore store(data / "preferences.db");
        store.SetString(SaveManager::CurrencyDataKey, R"({"1":0.0,"2":100.0})");
        store.Flush();
    }
    // Pixels from the bottom left of the 540 x 960 window: the upper bar's Boosters button, the
    // first row's use and skip buttons, the skip popup's gold button.
    const auto script = dir.Write("boosters.script", R"(
1.2 tap 270 858
1.4 expect UI/BoostersPanel shown
1.4 expect UI/BoostersPanel/Content/List/BoosterRow1/UseButton shown
1.5 tap 453 703
1.7 expect UI/BoostersPanel hidden
2.0 tap 270 858
2.2 expect UI/BoostersPanel/Content/List/BoosterRow1/Active shown
2.2 expect UI/BoostersPanel/Content/List/BoosterRow1/UseButton hidden
2.2 expect UI/BoostersPanel/Content/List/BoosterRow1/TimerBar/Fill shown
2.5 back
2.7 expect UI/BoostersPanel hidden
125.0 tap 270 858
125.2 expect UI/BoostersPanel/Content/List/BoosterRow1/Active hidden
125.2 expect UI/BoostersPanel/Content/List/BoosterRow1/SkipCooldownButton shown
125.2 expect UI/BoostersPanel/Content/List/BoosterRow1/CooldownCounter shown
125.5 tap 453 708
125.7 expect UI/BoosterCooldownSkipPanel shown
125.7 expect gold == 100
126.0 tap 370 300
126.2 expect UI/BoosterCooldownSkipPanel hidden
126.2 expect gold == 90
126.2 expect UI/BoostersPanel/Content/List/BoosterRow1/UseButton shown
126.2 expect UI/BoostersPanel/Content/List/BoosterRow1/SkipCooldownButton hidden
126.5 tap 370 300
126.7 expect gold == 90
)");
    const qvtest::RunResult run =
        qvtest::RunGame("--headless --seconds 128 --data-dir " + data.string() + " --script " + script.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("input script played to its end"), std::string::npos) << run.output;

    engine::SqlitePreferenceStore store(data / "preferences.db");
    EXPECT_EQ(nlohmann::json::parse(store.GetString(SaveManager::CurrencyDataKey, "{}"))["2"].get<double>(), 90);
    EXPECT_EQ(nlohmann::json::parse(store.GetString(SaveManager::AllBoosterDataKey, "{}"))["1"]["1"]["1"].get<int>(), 2);
    EXPECT_EQ(nlohmann::json::parse(store.GetString(SaveManager::BoosterCooldownTimerDataKey, "{}"))["1"].size(), 0u)
        << "the skipped cooldown is gone";
}

TEST(BoosterRun, ARowOpensItsDetailsWhichTheBackKeyClosesAndWhoseUseButtonStartsTheBooster) {
    qvtest::TempDir dir;
    const auto data = dir / "data";
    ASSERT_NO_FATAL_FAILURE(FirstStartWithThreeCardsOfTheFirstBooster(data));
    // Pixels from the bottom left: the Boosters button, the text part of the first row, the details
    // screen's use button.
    const auto script = dir.Write("details.script", R"(
1.2 tap 270 858
1.5 tap 150 703
1.7 expect UI/BoosterDetailsPanel shown
1.7 expect UI/BoosterDetailsPanel/Content/UsePanel/UseButton shown
2.0 back
2.2 expect UI/BoosterDetailsPanel hidden
2.2 expect UI/BoostersPanel shown
2.5 tap 150 703
2.7 expect UI/BoosterDetailsPanel shown
3.0 tap 270 130
3.2 expect UI/BoosterDetailsPanel hidden
3.2 expect UI/BoostersPanel shown
3.2 expect UI/BoostersPanel/Content/List/BoosterRow1/Active shown
3.2 expect UI/BoostersPanel/Content/List/BoosterRow1/UseButton hidden
)");
    const qvtest::RunResult run =
        qvtest::RunGame("--headless --seconds 4 --data-dir " + data.string() + " --script " + script.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("input script played to its end"), std::string::npos) << run.output;

    engine::SqlitePreferenceStore store(data / "preferences.db");
    EXPECT_EQ(nlohmann::json::parse(store.GetString(SaveManager::AllBoosterDataKey, "{}"))["1"]["1"]["1"].get<int>(), 2)
        << "one card spent, once";
}

TEST(BoosterRun, TheInventoryMenuOfABoosterThatCoolsDownStartsNothingAndSpendsNoCard) {
    qvtest::TempDir dir;
    const auto data = dir / "data";
    ASSERT_NO_FATAL_FAILURE(FirstStartWithThreeCardsOfTheFirstBooster(data));
    // The booster started from its row runs out by 125 s and cools down for ten minutes. Then the
    // inventory's booster tab, its first card (the only one owned) and the card menu's Use: a Use
    // that worked would close the menu.
    const auto script = dir.Write("cooling.script", R"(
1.2 tap 270 858
1.5 tap 453 703
1.7 expect UI/BoostersPanel hidden
125.0 press UI/PlayerLowerNavigationPanel/Navigation/CardsButton
125.4 expect UI/InventoryPanel shown
125.5 press UI/InventoryPanel/Header/Tabs/BoostersTab
126.0 tap 78 629
126.4 expect UI/InventoryBoosterPopupNavigationMenu shown
126.5 press UI/InventoryBoosterPopupNavigationMenu/Box/UseButton
127.0 expect UI/InventoryBoosterPopupNavigationMenu shown
)");
    const qvtest::RunResult run =
        qvtest::RunGame("--headless --seconds 128 --data-dir " + data.string() + " --script " + script.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("input script played to its end"), std::string::npos) << run.output;

    engine::SqlitePreferenceStore store(data / "preferences.db");
    EXPECT_EQ(nlohmann::json::parse(store.GetString(SaveManager::AllBoosterDataKey, "{}"))["1"]["1"]["1"].get<int>(), 2)
        << "only the first start spent a card";
    const auto active = nlohmann::json::parse(store.GetString(SaveManager::BoosterActiveTimerDataKey, "{}"));
    EXPECT_EQ(active.value("1", nlohmann::json::array()).size(), 0u) << "nothing runs again: " << active.dump();
    EXPECT_EQ(nlohmann::json::parse(store.GetString(SaveManager::BoosterCooldownTimerDataKey, "{}"))["1"].size(), 1u)
        << "the cooldown still runs";
}

} // namespace
