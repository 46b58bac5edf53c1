// The pack catalogue: the shipped one loads with every pack the game asks for, and authoring
// mistakes are refused naming the file and the field.
#include "core/data/Card_Base_SO.h"
#include "core/data/DataAsset.h"
#include "core/data/ShippedContent.h"
#include "core/data/ValueCells.h"
#include "engine/assets/DataReader.h"
#include "store/packs/AllPacks_SO.h"
#include "store/packs/Pack_Currency_SO.h"
#include "store/packs/Pack_Featured_SO.h"
#include "store/packs/Pack_LevelUp_Guaranteed_SO.h"
#include "store/packs/Pack_LevelUp_Random_SO.h"
#include "store/packs/Pack_Random_GuaranteedInX_SO.h"
#include "store/packs/RarityDropRate_LookUp_SO.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>

namespace {

TEST(PackCatalogueTest, TheShippedCatalogueHoldsEveryPackTheGameAsksFor) {
    // Must come before the catalogue is read through its instance, because the content is what
    // that instance is filled from.
    ShippedContent::Use();
    const AllPacks_SO& packs = AllPacks_SO::Instance();
    ASSERT_NE(packs.DailyFreePack(), nullptr);
    ASSERT_NE(packs.DailyAdsPack(), nullptr);
    ASSERT_NE(packs.DailyBasicPack(), nullptr);
    EXPECT_EQ(packs.DailyAdsPack()->PackLocalizedName(), "DAILY ADS PACK");
    EXPECT_EQ(packs.DailyBasicPack()->PackLocalizedName(), "DAILY BASIC PACK");
    // The look-up by rarity is compared with the pack's own rarity, so two packs filed under each
    // other's rarity would be caught.
    for (Rarity rarity : {Rarity::COMMON, Rarity::RARE, Rarity::EPIC, Rarity::LEGENDARY}) {
        ASSERT_NE(packs.PremiumPack(rarity), nullptr) << static_cast<int>(rarity);
        EXPECT_EQ(packs.PremiumPack(rarity)->PackRarity(), rarity);
    }
    ASSERT_NE(packs.FeaturedPack(), nullptr);
    // The name is built from the featured card, so it is compared with that card and not with a
    // fixed text; featuring another card needs no change here.
    EXPECT_EQ(packs.FeaturedPack()->PackLocalizedName(), packs.FeaturedPack()->FeaturedCard()->card_Name + " PACK");
    ASSERT_NE(packs.GuaranteedPack(), nullptr);
    EXPECT_EQ(packs.GuaranteedPack()->GetBestRarity(), Rarity::EPIC);

    // The list holds only packs of the currency type. The two counts split it by the same
    // yes-or-no question, so together they fix its size at 19.
    const auto currency = packs.GetPack_SOsByType<Pack_Currency_SO>(PackCategory::STORE);
    EXPECT_EQ(std::count_if(currency.begin(), currency.end(), [](auto* p) { return p->IsCashPack(); }), 9);
    EXPECT_EQ(std::count_if(currency.begin(), currency.end(), [](auto* p) { return !p->IsCashPack(); }), 10);
    for (int level = 1; level <= 5; ++level) {
        int random = 0, currencyKind = 0, guaranteed = 0;
        // Walks the whole milestone category for each level, which also proves that it contains
        // level-up packs and nothing else.
        for (Pack_SO_Base* pack : packs.Packs(PackCategory::MILESTONE)) {
            const auto* levelUp = dynamic_cast<const Pack_LevelUp_SO*>(pack);
            ASSERT_NE(levelUp, nullptr) << pack->name;
            if (levelUp->PackLevel() != level) continue;
            // Each comparison adds 1 when true and 0 otherwise, so a pack raises at most one of
            // the three counters.
            random += pack->packType() == PackTypes::LEVEL_UP_PACK_RANDOM;
            currencyKind += pack->packType() == PackTypes::LEVEL_UP_PACK_CURRENCY;
            guaranteed += pack->packType() == PackTypes::LEVEL_UP_PACK_GUARANTEED;
        }
        EXPECT_EQ(random + currencyKind + guaranteed, 3) << "level " << level;
        // The sum alone is not enough: two random packs, no currency pack and one guaranteed pack
        // also make 3.
        EXPECT_TRUE(random == 1 && currencyKind == 1 && guaranteed == 1) << "level " << level;
    }
    for (const auto& [category, list] : packs.pack_SOs)
        for (Pack_SO_Base* pack : list) {
            if (dynamic_cast<Pack_Currency_SO*>(pack)) continue; // no card source
            // A pack with no possible cards could not give any loot, and a null among them would
            // mean that a card reference was not resolved.
            const auto cards = pack->GetPossibleCards();
            EXPECT_FALSE(cards.empty()) << pack->name;
            EXPECT_TRUE(std::none_of(cards.begin(), cards.end(), [](auto* c) { return c == nullptr; })) << pack->name;
        }
}

// A catalogue of one store pack; change() alters the pack before it is read.
nlohmann::json Catalogue(const std::function<void(nlohmann::json&)>& change) {
    // Valid as it stands: the kinds add up to 60 + 40 = 100 and the rarities to 80 + 20 = 100.
    // RARE has a rate but no card list, which loading accepts.
    nlohmann::json pack = {{"name", "Test"},
                           {"kind", "Random"},
                           {"minNumberOfCards", 1},
                           {"maxNumberOfCards", 2},
                           {"containsPlayer", true},
                           {"containsConsumable", true},
                           {"playerDropRate", 60},
                           {"consumableDropRate", 40},
                           {"rarityDropRates", {{{"rarity", "COMMON"}, {"rate", 80}}, {{"rarity", "RARE"}, {"rate", 20}}}},
                           {"playerCards", {{{"rarity", "COMMON"}, {"cards", {"player:1", "player:2"}}}}},
                           {"consumableCards", {{{"rarity", "COMMON"}, {"cards", {"booster:1"}}}}}};
    // Two points in increasing order, the fewest a look-up may have. Removing one or levelling
    // their values gives the two look-up mistakes below.
    nlohmann::json lookUp = {{"name", "L"},
                             {"controlVariable", "level"},
                             {"dropRates",
                              {{{"atValue", 1}, {"dropRate", {{{"rarity", "COMMON"}, {"rate", 90}}}}},
                               {{"atValue", 10}, {"dropRate", {{{"rarity", "COMMON"}, {"rate", 50}}}}}}}};
    // Braces around a single object make an array of one here. The empty categories are spelled
    // out as arrays because empty braces would not produce one.
    nlohmann::json document = {{"rarityLookUps", {lookUp}},
                               {"packs", {{"MILESTONE", nlohmann::json::array()}, {"STORE", {pack}}, {"OTHER", nlohmann::json::array()}}}};
    // The change receives the whole document, so it can reach the look-ups and the other
    // categories as well as the store pack.
    change(document);
    return document;
}

TEST(PackCatalogueTest, AuthoringMistakesAreRefusedNamingTheFileAndField) {
    // References such as player:1 are resolved against the shipped cards, so these have to be
    // loaded first.
    ShippedContent::Use();
    {
        // The unchanged catalogue must load. Otherwise each refusal below could come from a
        // mistake in the base and would say nothing about the change.
        AllPacks_SO valid;
        valid.Load(engine::DataReader(Catalogue([](nlohmann::json&) {}), "AllPacks"));
        ASSERT_NE(valid.FindPack("Test"), nullptr);
    }
    // Each case makes one change and expects one refusal. With consumableDropRate at 30, for
    // example, the kinds add up to 60 + 30 = 90. The name used twice is copied from STORE into
    // OTHER, so names have to be unique across categories and not just within one.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        const char* field;
        const char* message;
    } cases[] = {
        {"a booster in a player list", [](auto& d) { d["packs"]["STORE"][0]["playerCards"][0]["cards"][1] = "booster:1"; },
         "playerCards[0].cards[1]", "Eklediğin kart playercard Değil"},
        {"a player in a booster list", [](auto& d) { d["packs"]["STORE"][0]["consumableCards"][0]["cards"][0] = "player:1"; },
         "consumableCards[0].cards[0]", "Eklediğin kart Consumable Değil"},
        {"a rare player in the common list", [](auto& d) { d["packs"]["STORE"][0]["playerCards"][0]["cards"][0] = "player:21"; },
         "playerCards[0].cards[0]", "Eklediğin kartım raritysi uygun Değil"},
        {"rates that do not add up", [](auto& d) { d["packs"]["STORE"][0]["consumableDropRate"] = 30; }, "STORE[0]", "add up to"},
        {"an unknown card", [](auto& d) { d["packs"]["STORE"][0]["playerCards"][0]["cards"][0] = "player:999"; },
         "cards[0]", "no player card has id 999"},
        {"boosters drawn without a list", [](auto& d) { d["packs"]["STORE"][0].erase("consumableCards"); }, "STORE[0]",
         "needs consumableCards"},
        {"a name used twice", [](auto& d) { d["packs"]["OTHER"].push_back(d["packs"]["STORE"][0]); }, "OTHER[0].name", "used twice"},
        {"a look-up of one point", [](auto& d) { d["rarityLookUps"][0]["dropRates"].erase(1); }, "dropRates", "at least two points"},
        {"look-up points out of order", [](auto& d) { d["rarityLookUps"][0]["dropRates"][1]["atValue"] = 1; }, "atValue",
         "increasing"},
    };
    for (const Case& c : cases) {
        // A new catalogue for each case, so nothing read before an earlier refusal can affect the
        // next.
        AllPacks_SO packs;
        try {
            packs.Load(engine::DataReader(Catalogue(c.change), "AllPacks"));
            // Reached only when Load did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << c.what << " was taken";
        } catch (const engine::AssetError& error) {
            const std::string text = error.what();
            // The three searches look for the name given to the reader, the path of the field and
            // the reason. Only parts of the text are compared, so the wording around them may
            // change.
            EXPECT_NE(text.find("AllPacks"), std::string::npos) << c.what << ": " << text;
            EXPECT_NE(text.find(c.field), std::string::npos) << c.what << ": " << text;
            EXPECT_NE(text.find(c.message), std::string::npos) << c.what << ": " << text;
        }
    }
}

// Between two points a rate moves in a straight line. At 4, a third of the way from 1 to 10,
// common is 90 - 30 / 3 = 80 and rare 10 + 30 / 3 = 20. Past the last point the rates hold, so 20
// gives the same as 10. Below the first point the line is carried on: 0 gives 90 + 30 / 9 =
// 93.333.
TEST(PackCatalogueTest, TheLookUpFollowsItsControlValueBetweenPointsAndHoldsPastTheLast) {
    IntVariable control;
    RarityDropRate_LookUp_SO lookUp;
    // The look-up keeps a pointer and reads the value at each call, which is why setting the
    // control in the loop is enough to change the result.
    lookUp.controlVariable = &control;
    lookUp.dropRates = {{1, {{{Rarity::COMMON, 90}, {Rarity::RARE, 10}}}}, {10, {{{Rarity::COMMON, 60}, {Rarity::RARE, 40}}}}};
    struct Case {
        int control;
        float ratio, common, rare;
    } cases[] = {{20, 1, 60, 40}, {10, 1, 60, 40}, {4, 1, 80, 20}, {1, 0.5f, 45, 5}, {0, 1, 93.333f, 6.667f}};
    for (const Case& c : cases) {
        control.SetValue(c.control);
        // The ratio scales every rate: at point 1 with 0.5, 90 and 10 become 45 and 5.
        const RarityFloatDictionary rates = lookUp.getDropRate(c.ratio);
        ASSERT_EQ(rates.entries.size(), 2u);
        EXPECT_NEAR(*rates.Find(Rarity::COMMON), c.common, 0.01) << c.control;
        EXPECT_NEAR(*rates.Find(Rarity::RARE), c.rare, 0.01) << c.control;
    }
    // The same step on its own: the two points, the value between them, then the rates at each
    // end.
    EXPECT_FLOAT_EQ(RarityDropRate_LookUp_SO::GetRatioBetween(1, 10, 4, 90, 60), 80);
}

} // namespace
