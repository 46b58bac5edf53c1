// Remote pack values: valid ones reach the daily packs, their stocks and every pack's card counts;
// malformed or out-of-range ones are refused and the authored values stay.
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/RemoteConfigValuesHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "core/data/Stock_SO.h"
#include "engine/assets/DataReader.h"
#include "engine/core/Scene.h"
#include "store/PackManager.h"
#include "store/packs/AllPacks_SO.h"
#include "store/packs/Pack_Random_SO.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

// The first record is whole, with rates that add up to 25 + 25 + 40 + 10 = 100. The refused
// objects each differ from it in one way: a missing rate, a fraction, a number given as text, a
// negative stock and a rate above 100. Whether the rates suit a given pack is not decided here but
// when the manager starts.
TEST(PackManagerTest, ADailyPackRecordParsesOnlyWhenWholeAndInRange) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {R"({"stock":2,"playerDropRate":25,"boosterDropRate":25,"cashDropRate":40,"goldDropRate":10})", true},
        {"", false},
        {"not json", false},
        {"[1, 2]", false},
        {R"({"stock":2,"playerDropRate":25,"boosterDropRate":25,"cashDropRate":40})", false},
        {R"({"stock":2,"playerDropRate":25.5,"boosterDropRate":25,"cashDropRate":40,"goldDropRate":10})", false},
        {R"({"stock":2,"playerDropRate":"25","boosterDropRate":25,"cashDropRate":40,"goldDropRate":10})", false},
        {R"({"stock":-1,"playerDropRate":25,"boosterDropRate":25,"cashDropRate":40,"goldDropRate":10})", false},
        {R"({"stock":2,"playerDropRate":101,"boosterDropRate":25,"cashDropRate":40,"goldDropRate":10})", false},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message from an earlier refusal can't satisfy the check that
        // this one gives a reason.
        std::string problem;
        const auto values = PackManager::ParseRandomPackRemoteValues(c.text, problem);
        EXPECT_EQ(values.has_value(), c.valid) << c.text << " " << problem;
        if (!c.valid) {
            EXPECT_FALSE(problem.empty()) << c.text;
        }
    }
    std::string problem;
    const auto values = PackManager::ParseRandomPackRemoteValues(cases[0].text, problem);
    ASSERT_TRUE(values);
    EXPECT_EQ(values->stock, 2);
    EXPECT_EQ(values->cashDropRate, 40);
}

// The scene owns the object and both components, and the references here point into it, so it is
// declared first. The globals are the shared holder, which outlives the fixture; SetUp() lends it
// this fixture's stocks and TearDown() takes them back.
struct PackManagerStartTest : ::testing::Test {
    engine::Scene scene;
    engine::GameObject& object = scene.CreateGameObject("managers");
    ReferenceManager& refs = object.AddComponent<ReferenceManager>();
    PackManager& manager = object.AddComponent<PackManager>();
    AllPacks_SO packs;
    Stock_SO freeStock, adsStock;
    GlobalVariablesHolder_SO* globals = nullptr;
    decltype(GlobalVariablesHolder_SO::stockContainer.stockDictionary) shippedStocks;

    void SetUp() override {
        ShippedContent::Use();
        globals = &GlobalVariablesHolder_SO::Instance();
        // Both daily packs are authored alike: 2 to 3 cards, 70 for players and 30 for cash, with
        // no boosters or gold. A remote record that gives a share to boosters or gold therefore
        // names a kind the pack doesn't hold.
        const auto daily = [](const char* name) {
            return nlohmann::json{{"name", name},
                                  {"kind", "Random"},
                                  {"minNumberOfCards", 2},
                                  {"maxNumberOfCards", 3},
                                  {"containsPlayer", true},
                                  {"containsCash", true},
                                  {"playerDropRate", 70},
                                  {"cashDropRate", 30},
                                  {"rarityDropRates", {{{"rarity", "COMMON"}, {"rate", 100}}}},
                                  {"playerCards", {{{"rarity", "COMMON"}, {"cards", {"player:1"}}}}},
                                  {"cashCard", "cash:3"}};
        };
        const nlohmann::json catalogue = {
            {"rarityLookUps", nlohmann::json::array()},
            {"packs", {{"MILESTONE", nlohmann::json::array()}, {"STORE", {daily("DailyFreePack"), daily("DailyAdsPack")}}, {"OTHER", nlohmann::json::array()}}}};
        packs.Load(engine::DataReader(catalogue, "AllPacks"));
        refs.SetAllPacks(packs);
        refs.SetGlobalVariables(*globals);
        // Both stocks start at 1, which differs from the 4 and 5 sent later, so an applied value
        // can be told from an authored one.
        freeStock.defaultStockCount = 1;
        adsStock.defaultStockCount = 1;
        // Copied before the next line replaces the dictionary, whose new entries point at stocks
        // that die with this fixture.
        shippedStocks = globals->stockContainer.stockDictionary;
        globals->stockContainer.stockDictionary = {{StockType::DAILY_FREE_PACK, &freeStock}, {StockType::DAILY_REWARDED_PACK, &adsStock}};
    }
    void TearDown() override {
        globals->stockContainer.stockDictionary = shippedStocks; // the shipped holder outlives the test
        // StartWith() gave the globals a holder with test values, so the shipped one is loaded
        // again by name for whatever runs next.
        globals->SetRemoteConfigValuesHolder(RemoteConfigValuesHolder_SO::LoadByName("_Remote Config Values Holder"));
    }

    // Builds a holder with the three remote values, gives it to the globals and only then runs
    // Init(), which has to find the values in place. It can be called again within one test: the
    // new holder replaces the old one, while the packs and stocks keep whatever an earlier call
    // did to them.
    void StartWith(const std::string& freeValues, const std::string& adsValues, const std::string& multiplier) {
        auto holder = std::make_unique<RemoteConfigValuesHolder_SO>();
        holder->Add(RemoteConfig_Base::Create("String", std::string(PackManager::FreePackValuesKey), freeValues));
        holder->Add(RemoteConfig_Base::Create("String", std::string(PackManager::RewardedPackValuesKey), adsValues));
        holder->Add(RemoteConfig_Base::Create("Float", std::string(PackManager::CardCountMultiplierKey), multiplier));
        holder->UseNoService();
        globals->SetRemoteConfigValuesHolder(std::move(holder));
        manager.Init(refs);
    }
};

TEST_F(PackManagerStartTest, ValidValuesApplyAndRefusedOnesKeepTheAuthoredPack) {
    // The ads record's rates add to 90 for the kinds its pack holds (players and cash).
    StartWith(R"({"stock":4,"playerDropRate":60,"boosterDropRate":0,"cashDropRate":40,"goldDropRate":0})",
              R"({"stock":5,"playerDropRate":60,"boosterDropRate":10,"cashDropRate":30,"goldDropRate":0})", "1.5");
    // Taken after the manager has started, yet these are the catalogue's own packs: remote values
    // are written into them in place, and the manager's freePack points at the same object.
    const Pack_Random_SO& free = *packs.DailyFreePack();
    const Pack_Random_SO& ads = *packs.DailyAdsPack();
    EXPECT_EQ(manager.freePack, &free);
    EXPECT_FLOAT_EQ(free.playerDropRate, 60);
    EXPECT_FLOAT_EQ(free.cashDropRate, 40);
    EXPECT_EQ(freeStock.defaultStockCount, 4);
    // The free record adds up to 60 + 40 = 100 for players and cash and is accepted. The ads
    // record gives 10 to boosters, which leaves 60 + 30 = 90.
    EXPECT_FLOAT_EQ(ads.playerDropRate, 70) << "refused: the authored rates stay";
    EXPECT_FLOAT_EQ(ads.consumableDropRate, 0);
    // A refused record is refused as a whole: its stock of 5 is dropped along with its rates.
    EXPECT_EQ(adsStock.defaultStockCount, 1);
    // The multiplier of 1.5 turns 2 cards into 3, and 3 cards into 4.5, which is expected to
    // become 5, so the half goes up.
    EXPECT_EQ(free.MinNumberOfCards(), 3);
    EXPECT_EQ(free.MaxNumberOfCards(), 5);
    EXPECT_EQ(ads.MaxNumberOfCards(), 5) << "the multiplier reaches every pack";
}

TEST_F(PackManagerStartTest, AMalformedRecordOrAnOutOfRangeMultiplierChangesNothing) {
    // One multiplier lies below the accepted range and one above it. Both passes use the same
    // packs, so a change left by the first would also show in the second.
    for (const char* multiplier : {"-1", "50"}) {
        // The free record breaks off after its first key and the ads record is empty, so neither
        // can be parsed.
        StartWith("{\"stock\":", "", multiplier);
        EXPECT_FLOAT_EQ(packs.DailyFreePack()->playerDropRate, 70) << multiplier;
        EXPECT_EQ(freeStock.defaultStockCount, 1) << multiplier;
        EXPECT_EQ(packs.DailyFreePack()->MinNumberOfCards(), 2) << multiplier;
        EXPECT_EQ(packs.DailyFreePack()->MaxNumberOfCards(), 3) << multiplier;
    }
}

} // namespace
