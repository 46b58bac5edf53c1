// Granting a store item's rewards, its report, and the item as a place where cards are found.
#include "tests/store/items/StoreTestSupport.h"
#include "tests/support/ScopedPlatformServices.h"

#include "core/analytics/GameAnalytics.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Stock_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/save/SaveManager.h"
#include "engine/store/MemoryPreferenceStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace storetest;

// Keeps the reward's kind by value rather than its pointer, so an entry can still be compared
// after the item that owns the reward is gone. Each call adds one entry, in call order.
struct RecordingAnalytics final : GameAnalytics {
    std::vector<std::pair<StoreReward::Kind, int>> storeItems;
    void LogStoreItem(const StoreReward* reward, int amount) override { storeItems.emplace_back(reward->kind, amount); }
};

// The declaration order matters: services takes the address of store and installed that of
// analytics, so each pointed-to member stands first. It is then built earlier and destroyed later
// than the member that uses it.
struct StoreItemTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    ScopedPlatformServices services{PlatformServices{&store}};
    GlobalVariablesHolder_SO& globals = GlobalVariablesHolder_SO::Instance();
    RecordingAnalytics analytics;
    GameAnalytics::Installation installed{&analytics};
    OpenRequests opened;
    FakePack pack;

    // The globals are one shared instance, so they are reset both before and after a test. Without
    // that, a no-ads or team manager flag set here would still be set for the next test in the
    // same process.
    StoreItemTest() {
        globals.SetToDefaultValues();
        pack.name = "Rare Pack";
    }
    ~StoreItemTest() override { globals.SetToDefaultValues(); }

    // A key that was not flushed reads as "{}" and parses to an empty object. A lookup with a
    // default then fails its expectation instead of stopping the test with a parse error.
    nlohmann::json Flushed(const char* key) const { return nlohmann::json::parse(store.GetFlushedString(key, "{}")); }
};

TEST_F(StoreItemTest, APackRewardRequestsOneSpinningOpeningPerPackAndSavesThePurchase) {
    auto item = PackItem("Rare Pack Store Item", PriceOf<StorePriceGold>(150), &pack);
    item->GiveRewards(5);
    // The parentheses build five copies of the same pointer: one opening request for each pack
    // bought, not one request that carries a count.
    EXPECT_EQ(opened.packs, std::vector<Pack_SO_Base*>(5, &pack));
    EXPECT_EQ(opened.spins, std::vector<bool>(5, true));
    for (auto key : {SaveManager::AllPlayerDataKey, SaveManager::AllBoosterDataKey, SaveManager::CurrencyDataKey, SaveManager::GlobalDataKey})
        EXPECT_TRUE(store.HasFlushedKey(key)) << key;
    // The five packs make one report with the amount 5, not five reports of one.
    EXPECT_EQ(analytics.storeItems, (std::vector<std::pair<GameAnalytics::StoreReward::Kind, int>>{{GameAnalytics::StoreReward::Kind::Pack, 5}}));
}

TEST_F(StoreItemTest, OneTimeRewardsSetTheirFlagAnnounceItAndSaveIt) {
    auto item = std::make_unique<StoreItem>();
    item->rewards.push_back(std::make_unique<NoAdsStoreReward>());
    item->rewards.push_back(std::make_unique<TeamManagerStoreReward>());
    // Both listeners write to the same list, so the expectation below checks the order of the
    // announcements as well as that they came. The rewards are given in list order.
    std::vector<std::string> heard;
    engine::Subscriptions listening;
    listening.Add(EventManager::OnNoAdsBought, this, [&](bool v) { heard.push_back(v ? "no-ads" : "?"); });
    listening.Add(EventManager::OnTeamManagerBought, this, [&](bool v) { heard.push_back(v ? "manager" : "?"); });

    item->GiveRewards();
    EXPECT_TRUE(globals.IsNoAdsBought().Value());
    EXPECT_TRUE(globals.IsTeamManagerBought().Value());
    EXPECT_EQ(heard, (std::vector<std::string>{"no-ads", "manager"}));
    const nlohmann::json saved = Flushed("globalData");
    // The false default makes a missing field fail like a wrong one, and the dump then shows what
    // was saved instead.
    EXPECT_EQ(saved.value("15", false), true) << saved.dump();
    EXPECT_EQ(saved.value("16", false), true);
}

TEST_F(StoreItemTest, TheReportCountsTheStockBeforeThePurchaseOrMinusOneWithoutStock) {
    Stock_SO stock;
    stock.defaultStockCount = 2;
    stock.SetStockCountToDefault();
    auto item = PackItem("Daily Basic Pack Store Item", PriceOf<StorePriceCash>(100), &pack);
    item->hasStock = true;
    item->stockSO = &stock;
    // The report runs after the stock was spent, yet must give the count from before: 2, the
    // default set above, not what is left after this call.
    stock.DecreaseStock(false); // the buy button spends first
    item->GiveRewards();
    // stockSO stays set here, so the -1 comes from the hasStock flag and not from a null stock.
    item->hasStock = false;
    item->GiveRewards();
    EXPECT_EQ(analytics.storeItems, (std::vector<std::pair<GameAnalytics::StoreReward::Kind, int>>{
                                        {GameAnalytics::StoreReward::Kind::Pack, 2}, {GameAnalytics::StoreReward::Kind::Pack, -1}}));
}

TEST_F(StoreItemTest, AsACardSourceTheItemListsItsPacksCardsAndOpensTheStore) {
    Card_Base_SO a, b;
    pack.cards = {&a, &b, &a};
    FakePack second;
    second.cards = {&b};
    auto item = PackItem("Rare Pack Store Item", PriceOf<StorePriceGold>(150), &pack);
    // A reward that gives no cards sits between the two packs, to show that it adds nothing to the
    // list and does not end the search. The first pack gives a, b, a and the second adds b.
    item->rewards.push_back(std::make_unique<NoAdsStoreReward>());
    auto other = std::make_unique<PackStoreReward>();
    other->pack = &second;
    item->rewards.push_back(std::move(other));
    EXPECT_EQ(item->GetPossibleCards(), (std::vector<Card_Base_SO*>{&a, &b, &a, &b})) << "duplicates kept, in reward order";

    Stock_SO stock;
    item->stockSO = &stock; // set but not used: the item has no stock
    EXPECT_TRUE(item->IsResourceAvailable());
    EXPECT_EQ(item->GetLocationType(), ResourceLocationType::Standart);
    // The stock was never set to its default count, so it counts as empty as soon as the flag
    // makes the item look at it.
    item->hasStock = true;
    item->saveNameOfUnbiasedTimerIfStockHasFinished = UnbiasedTimerSaveNames::DAILY_PACKS;
    EXPECT_FALSE(item->IsResourceAvailable()) << "sold out";
    EXPECT_EQ(item->GetLocationType(), ResourceLocationType::Timer);
    EXPECT_EQ(item->RestockCountdownSaveName(), "DAILY_PACKS");

    int storeOpenings = 0;
    engine::Subscriptions listening;
    listening.Add(UIEventManager::OnOpenStorePanel, this, [&] { ++storeOpenings; });
    // The first call returns the action and the second pair of parentheses runs it. The count must
    // be exactly one.
    item->GetResourceAction()();
    EXPECT_EQ(storeOpenings, 1);
}

} // namespace
