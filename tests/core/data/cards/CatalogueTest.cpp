#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllCashCurrencyCards_SO.h"
#include "core/data/AllGoldCurrencyCards_SO.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/AllSlots_SO.h"
#include "core/data/ShippedContent.h"
#include "engine/core/Log.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "tests/support/ScopedPlatformServices.h"
#include "store/packs/AllPacks_SO.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::string kFixtures = std::string(QV_TEST_FIXTURES) + "/cards";

// Loads the catalogues from a fixture folder and gives the shipped ones back afterwards.
struct FixtureCatalogues {
    explicit FixtureCatalogues(const std::string& folder) {
        engine::ResourceLoader::SetDefaultRoot(folder);
        AllMaps_SO::Unload();
        DataAsset<AllPlayerCards_SO>::Unload();
        DataAsset<AllPacks_SO>::Unload(); // its packs point at the cards
    }
    ~FixtureCatalogues() {
        AllMaps_SO::Unload();
        DataAsset<AllPlayerCards_SO>::Unload();
        DataAsset<AllPacks_SO>::Unload(); // its packs point at the cards
        ShippedContent::Use();
    }
};

std::string LoadError(const std::string& folder, void (*load)()) {
    FixtureCatalogues catalogues(kFixtures + "/" + folder);
    try {
        load();
    } catch (const engine::AssetError& error) {
        return error.what();
    }
    return "loaded";
}

TEST(CatalogTest, BrokenDataIsReportedWithFileAndField) {
    const auto courts = [] { AllMaps_SO::Instance(); };
    const auto players = [] { AllPlayerCards_SO::Instance(); };
    EXPECT_EQ(LoadError("unknown_court", courts), "AllSlots: AllSlots[7].map: no court with id 9");
    EXPECT_EQ(LoadError("four_slots", courts), "AllSlots: AllSlots: court 2 has 4 slots (needs 5)");
    EXPECT_NE(LoadError("duplicate_id", players).find("AllPlayerCards: playerCards[2].id: id 1 is used twice"), std::string::npos);
    const std::string badRarity = LoadError("bad_field", players);
    EXPECT_NE(badRarity.find("AllPlayerCards: playerCards[1].rarity: unknown name \"MYTHIC\""), std::string::npos) << badRarity;
}

TEST(CatalogTest, ShippedContentLoadsLinkedAndComplete) {
    ShippedContent::Use();
    AllMaps_SO::Unload();
    const auto& courts = AllMaps_SO::Instance().map_SOs;
    ASSERT_GE(courts.size(), 5u);
    std::set<int> slotIds;
    for (const Map_SO* court : courts) {
        ASSERT_EQ(court->slots.size(), 5u);
        for (const Slot_SO* slot : court->slots) {
            EXPECT_EQ(slot->map, court);
            slotIds.insert(slot->id);
        }
        EXPECT_LT(court->mapMultiplierInitValue, court->mapMultiplierMaxValue);
        EXPECT_GT(court->CourtTotalUpgrades(), 0);
    }
    EXPECT_EQ(slotIds.size(), 5 * courts.size());

    DataAsset<AllPlayerCards_SO>::Unload();
    DataAsset<AllPacks_SO>::Unload(); // its packs point at the cards
    const auto& players = AllPlayerCards_SO::Instance().playerCards;
    ASSERT_GE(players.size(), 56u);
    std::set<Rarity> rarities;
    for (std::size_t i = 0; i < players.size(); ++i) {
        EXPECT_EQ(players[i]->id, static_cast<int>(i) + 1);
        rarities.insert(players[i]->rarity);
    }
    EXPECT_EQ(rarities.size(), 4u);

    DataAsset<AllBoosterCards_SO>::Unload();
    DataAsset<AllPacks_SO>::Unload(); // its packs point at the cards
    std::set<BoosterType> types;
    for (const auto* booster : AllBoosterCards_SO::Instance().boosterCards) types.insert(booster->boosterType);
    EXPECT_EQ(types.size(), 8u); // every type but NA
    EXPECT_FALSE(AllCashCurrencyCards_SO::Instance().cashCards.empty());
    EXPECT_FALSE(AllGoldCurrencyCards_SO::Instance().goldCards.empty());
}

TEST(CatalogTest, CurrencyLookUpGivesTheFirstMatchOrLogsTheMiss) {
    ShippedContent::Use();
    std::vector<std::string> errors;
    const auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    const auto& gold = AllGoldCurrencyCards_SO::Instance();
    EXPECT_EQ(gold.GetCardGoldCurrencySOByID(gold.goldCards.back()->id), gold.goldCards.back());
    EXPECT_EQ(AllCashCurrencyCards_SO::Instance().GetCardCashCurrencySOByID(-5), nullptr);
    EXPECT_EQ(gold.GetCardGoldCurrencySOByID(9999), nullptr);
    engine::Log::SetSink(previous);
    EXPECT_EQ(errors, (std::vector<std::string>{"NO ID FOUND!!!", "NO ID FOUND!!!"}));
}

struct CourtOrderTest : ::testing::Test {
    FixtureCatalogues catalogues{kFixtures};
    engine::MemoryPreferenceStore store;
    engine::LocalRemoteConfigService remote;
    AllMaps_SO& maps = AllMaps_SO::Instance();
    ScopedPlatformServices services{PlatformServices{&store, nullptr, nullptr, &remote}};

    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const Map_SO* court : maps.map_SOs) ids.push_back(court->id);
        return ids;
    }
    std::string Saved() const { return store.GetString(AllMaps_SO::MapOrderKey, "none"); }
};

TEST_F(CourtOrderTest, ReorderDropsUnknownAndRepeatedIdsAndAppendsMissingCourts) {
    maps.ReArrangeById({3, 1});
    EXPECT_EQ(Ids(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(maps.map_SOs[0]->index, 0);
    EXPECT_EQ(maps.map_SOs[2]->index, 2);
    maps.ReArrangeById({2, 7, 2, 3});
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3, 1}));
    // A court keeps its slots whatever its place.
    EXPECT_EQ(maps.map_SOs[0]->slots.front()->map, maps.map_SOs[0]);
}

TEST_F(CourtOrderTest, SavedOrderIsCompletedAndSavedBack) {
    store.SetString(AllMaps_SO::MapOrderKey, R"({"mapOrder": [2, 9]})");
    maps.SetMapOrderFromLoadedData();
    EXPECT_EQ(Ids(), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(Saved(), R"({"mapOrder":[2,1,3]})");
}

TEST_F(CourtOrderTest, EmptyMissingOrCorruptSavedOrderKeepsTheAuthoredOrder) {
    for (const char* saved : {R"({"mapOrder": []})", "not json", R"({"mapOrder": ["a"]})"}) {
        store.SetString(AllMaps_SO::MapOrderKey, saved);
        maps.SetMapOrderFromLoadedData();
        EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3})) << saved;
    }
    store.DeleteKey(AllMaps_SO::MapOrderKey);
    EXPECT_TRUE(maps.LoadMapOrder().mapOrder.empty());
}

TEST_F(CourtOrderTest, RemoteOrderNeverLosesOrDuplicatesACourt) {
    struct Case {
        const char* remote;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {R"({"mapOrder": [3, 2, 1]})", {3, 2, 1}},
        {R"({"mapOrder": [3]})", {3, 1, 2}},          // missing ids
        {R"({"mapOrder": [2, 8, 2, 1]})", {2, 1, 3}}, // unknown and repeated
        {R"({"mapOrder": 3})", {1, 2, 3}},            // not a list: authored order
        {"", {1, 2, 3}},                              // no remote value
    };
    for (const auto& c : cases) {
        maps.ReArrangeById({1, 2, 3});
        remote.SetDefaults({{AllMaps_SO::RemoteMapOrderKey, std::string(c.remote)}});
        maps.SetMapOrderFromRemoteConfig();
        EXPECT_EQ(Ids(), c.expected) << c.remote;
        EXPECT_EQ(AllMaps_SO::ParseMapOrder(Saved())->mapOrder, c.expected) << c.remote;
    }
}

} // namespace
