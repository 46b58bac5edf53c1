#include "tests/core/data/globals/GlobalsTestSupport.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/RemoteConfigValuesHolder_SO.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using globalstest::AssetErrorOf;
using globalstest::FixtureDir;
using globalstest::HolderRoot;
using globalstest::LogCapture;
using globalstest::ReadJson;

const std::vector<std::string_view> kFiveCourts = {"map1", "map2", "map3", "map4", "map5"};

std::vector<double> Prices(int n) {
    std::vector<double> list;
    for (int i = 0; i < n; ++i) list.push_back(1000 + i);
    return list;
}

TEST(EconomyVariables, ConstructorDefaultsAreThePartsValues) {
    const EconomyVariables_SO economy;
    EXPECT_FLOAT_EQ(economy.levelMultiplier, 1.2f);
    EXPECT_FLOAT_EQ(economy.baseXp, 20);
    EXPECT_DOUBLE_EQ(economy.upgradePriceGrowthMultiplier, 1.06);
    EXPECT_FLOAT_EQ(economy.upgradePriceRarityMultipliers[Rarity::LEGENDARY], 8);
    EXPECT_FLOAT_EQ(economy.speedIntervalStep, 0.018f);
    EXPECT_EQ(economy.speedSubLevelCountPerLevel, 5);
    EXPECT_FLOAT_EQ(economy.baseAccuracyValue, 50);
    EXPECT_FLOAT_EQ(economy.accuracyValueRarityMultiplier[Rarity::EPIC], 20);
    EXPECT_EQ(economy.accuracySubLevelCountPerLevel, 10);
    EXPECT_FLOAT_EQ(economy.criticalValueRarityMultiplier[Rarity::RARE], 2.5f);
    EXPECT_FLOAT_EQ(economy.critMultiplier, 2);
    EXPECT_EQ(economy.criticalSubLevelCountPerLevel, 15);
}

TEST(EconomyVariables, TheFixtureLoadsThroughItsResourceName) {
    HolderRoot root;
    const auto& economy = EconomyVariables_SO::Instance();
    EXPECT_EQ(economy.slotUnlockPrices.size(), 10u);
    EXPECT_EQ(economy.mapUnlockLevels, (std::vector<int>{1, 3}));
    EXPECT_FLOAT_EQ(economy.mapMultipliersMinMaxValues[1].maxVal, 4);
    EXPECT_FLOAT_EQ(economy.baseAccuracyValue, 0.5f);
    EXPECT_EQ(economy.speedSubLevelCountPerLevel, 7);
}

TEST(EconomyVariables, ValidationNamesTheFileAndTheField) {
    {
        HolderRoot root(FixtureDir() / "broken");
        EXPECT_EQ(AssetErrorOf([] { EconomyVariables_SO::Instance(); }),
                  "_Economy Variables Holder: baseAccuracyValue: 50 is out of range 0 to 1");
    }
    const auto errorOf = [](const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json document = ReadJson(FixtureDir() / "_Economy Variables Holder.json");
        change(document);
        return AssetErrorOf([&] { EconomyVariables_SO().Load(engine::DataReader(document, EconomyVariables_SO::ResourceName)); });
    };
    const std::string f = "_Economy Variables Holder: ";
    EXPECT_EQ(errorOf([](auto& d) { d["mpsValueRarityMultipliers"].erase("RARE"); }), f + "mpsValueRarityMultipliers.RARE: missing");
    EXPECT_EQ(errorOf([](auto& d) { d.erase("critMultiplier"); }), f + "critMultiplier: missing");
    EXPECT_EQ(errorOf([](auto& d) { d["slotUnlockPrices"][3] = -1; }), f + "slotUnlockPrices[3]: -1 is out of range 0 to 1e+300");
    EXPECT_EQ(errorOf([](auto& d) { d["slotUnlockPrices"].erase(0); }), f + "slotUnlockPrices: expected five slot prices per court (10), found 9");
    EXPECT_EQ(errorOf([](auto& d) { d["mapUnlockLevels"] = {1}; }), f + "mapUnlockLevels: expected one level per court (2, as mapUnlockPrices), found 1");
    EXPECT_EQ(errorOf([](auto& d) { d["boostersWithAdsRates"].push_back(1); }), f + "boostersWithAdsRates: expected four rates per court (8), found 9");
    EXPECT_EQ(errorOf([](auto& d) { d["mapMultipliersMinMaxValues"][0]["maxVal"] = 0.5; }),
              f + "mapMultipliersMinMaxValues[0].maxVal: must not be below minVal");
    EXPECT_EQ(errorOf([](auto&) {}), "no error");
}

TEST(EconomyRemoteLists, EntriesOverwriteByPositionInJoinedOrder) {
    // The Part's case: five lists of 3, 0, 4, 0 and 2 texts overwrite positions 0 to 8.
    auto list = Prices(12);
    LogCapture log;
    const int written = EconomyVariables_SO::ApplyRemoteList(
        "Slot_Unlock_Prices", R"({"map1":["1","2","3"],"map2":[],"map3":["1K","2.5K","3M","4B"],"map4":[],"map5":["1A","9"]})", kFiveCourts, list);
    EXPECT_EQ(written, 9);
    EXPECT_EQ(list, (std::vector<double>{1, 2, 3, 1000, 2500, 3e6, 4e9, 1e12, 9, 1009, 1010, 1011}));
    EXPECT_TRUE(log.other.empty());
    EXPECT_TRUE(log.errors.empty());
}

TEST(EconomyRemoteLists, ALongerRemoteListIsCutToTheAuthoredListWithALogLine) {
    auto list = Prices(3);
    LogCapture log;
    EXPECT_EQ(EconomyVariables_SO::ApplyRemoteList("Map_Unlock_Prices", R"({"prices":["5","6","7","8","9"]})", {"prices"}, list), 3);
    EXPECT_EQ(list, (std::vector<double>{5, 6, 7}));
    ASSERT_EQ(log.other.size(), 1u);
    EXPECT_EQ(log.other[0], "EconomyVariables_SO: remote value Map_Unlock_Prices: 2 entries past the 3 authored ones are ignored");
}

TEST(EconomyRemoteLists, AShorterRemoteListKeepsTheRestAuthored) {
    auto list = Prices(4);
    EXPECT_EQ(EconomyVariables_SO::ApplyRemoteList("Map_Unlock_Prices", R"({"prices":["15K"]})", {"prices"}, list), 1);
    EXPECT_EQ(list, (std::vector<double>{15000, 1001, 1002, 1003}));
}

TEST(EconomyRemoteLists, EmptyOrInvalidJsonKeepsTheAuthoredList) {
    for (const char* text : {"", "not json", "[1,2]", "{\"prices\": \"1K\"}", "{\"prices\": [\"1K\"", "null"}) {
        auto list = Prices(3);
        LogCapture log;
        EXPECT_EQ(EconomyVariables_SO::ApplyRemoteList("Map_Unlock_Prices", text, {"prices"}, list), 0) << text;
        EXPECT_EQ(list, Prices(3)) << text;
        EXPECT_EQ(log.other.size(), 1u) << text;
    }
}

TEST(EconomyRemoteLists, AnEntryThatDoesNotParseKeepsItsAuthoredValue) {
    auto list = Prices(6);
    LogCapture log;
    EXPECT_EQ(EconomyVariables_SO::ApplyRemoteList("Map_Unlock_Prices", R"({"prices":["2K","1.5X","", 300, -4, null]})", {"prices"}, list), 2);
    EXPECT_EQ(list, (std::vector<double>{2000, 1001, 1002, 300, 1004, 1005}));
    EXPECT_EQ(log.other.size(), 4u);
}

TEST(EconomyRemoteLists, AMissingMemberAddsNothingToTheJoin) {
    auto list = Prices(8);
    EXPECT_EQ(EconomyVariables_SO::ApplyRemoteList("BoostersWithAds_Rates", R"({"map2":["10","20","30","40"]})", kFiveCourts, list), 4);
    EXPECT_EQ(list, (std::vector<double>{10, 20, 30, 40, 1004, 1005, 1006, 1007}));
}

TEST(EconomyRemoteLists, InitWhenRemoteConfigIsDoneAppliesTheThreeKeysOfTheGlobalRemoteValues) {
    HolderRoot root;
    auto& globals = GlobalVariablesHolder_SO::Instance();
    globals.RemoteConfigValuesHolder()->UseNoService(); // the fixture's authored defaults
    auto& economy = EconomyVariables_SO::Instance();
    ReferenceManager references;
    LogCapture log;
    economy.InitWhenRemoteConfigIsDone(references);
    EXPECT_EQ(economy.referenceManager, &references);
    // 3 + 0 + 4 + 0 + 2 remote slot prices: 9 of the 10 authored ones are replaced.
    EXPECT_EQ(economy.slotUnlockPrices, (std::vector<double>{1, 2, 3, 1000, 2500, 3e6, 4e9, 1e12, 9, 90}));
    EXPECT_EQ(economy.mapUnlockPrices, (std::vector<double>{0, 15000}));
    EXPECT_EQ(economy.boostersWithAdsRates, (std::vector<double>{50, 30, 15, 5, 60, 30, 8, 2}));
    EXPECT_TRUE(log.errors.empty());
}

TEST(EconomyRemoteLists, AMissingRemoteKeyLogsTwiceAndKeepsTheAuthoredLists) {
    HolderRoot root;
    auto& economy = EconomyVariables_SO::Instance();
    const auto authored = economy.slotUnlockPrices;
    RemoteConfigValuesHolder_SO empty;
    empty.UseNoService();
    LogCapture log;
    economy.ApplyRemoteLists(empty);
    EXPECT_EQ(economy.slotUnlockPrices, authored);
    EXPECT_EQ(log.errors.size(), 6u); // two lines for each of the three keys
    EXPECT_EQ(log.other.size(), 3u);  // and one "empty" line each
}

} // namespace
