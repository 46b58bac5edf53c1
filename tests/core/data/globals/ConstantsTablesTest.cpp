#include "tests/core/data/globals/GlobalsTestSupport.h"

#include "engine/text/Localization.h"
#include "core/events/HubArguments.h"

#include <gtest/gtest.h>

namespace {

using globalstest::AssetErrorOf;
using globalstest::FixtureDir;
using globalstest::HolderRoot;
using globalstest::ReadJson;

// Loads a changed copy of the fixture table and gives the error message ("no error" when valid).
std::string ErrorOfChangedTable(const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json document = ReadJson(FixtureDir() / "_GameConstans Holder.json");
    change(document);
    return AssetErrorOf([&] {
        GameContstansHolder_SO constants;
        constants.Load(engine::DataReader(document, GameContstansHolder_SO::ResourceName));
    });
}

TEST(ConstantsTables, TheFixtureLoadsWithEveryTableInItsShape) {
    HolderRoot root;
    const auto& constants = GameContstansHolder_SO::Instance();
    EXPECT_EQ(constants.cardsNeededForNextStar[0][static_cast<int>(Rarity::COMMON)], 2);
    EXPECT_EQ(constants.cardsNeededForNextStar[5][static_cast<int>(Rarity::LEGENDARY)], 32);
    EXPECT_EQ(constants.playerMaxStatLevels[2][1], 10);
    EXPECT_EQ(constants.CardsNeededForNextStar()[3][2], 12);
    EXPECT_EQ(constants.starCounts[Rarity::EPIC], 5);
    EXPECT_EQ(constants.fameLevels.size(), 3u);
    EXPECT_EQ(constants.fameLevels[1].fame, Fame::PRO);
    EXPECT_EQ(constants.fameValuesDict[Fame::TYCOON].topInfoMenuTheme, TopInfoMenuTheme::BlackFontNoBG);
    EXPECT_EQ(constants.courtMaxLevelSubLevels, (std::map<int, int>{{1, 10}, {2, 10}, {3, 10}}));
    EXPECT_EQ(constants.boosterBoostStats[BoosterType::DJ], StatType::SPEED);
    EXPECT_EQ(constants.boosterStatBoostTypes[StatType::MONEY_PER_BASKET], BoosterStatBoostType::Multiply);
    EXPECT_EQ(constants.boosterStatBoostTypes[StatType::SPEED], BoosterStatBoostType::Add);
    EXPECT_EQ(constants.courtPerkUnlockLevels.at("Downtown").levels, (std::vector<int>{2, 5}));
    EXPECT_EQ(constants.mapsPassiveAbilities.at(0), (std::vector<int>{1, 2}));
    EXPECT_EQ(constants.rarityColors[Rarity::RARE], (engine::Color{0x3D / 255.0f, 0x8B / 255.0f, 1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(constants.SwipeDistanceLimit(), 1200);
    EXPECT_FLOAT_EQ(constants.XpCampaignXpRatio(), 2);
}

TEST(ConstantsTables, FixedTexts) {
    EXPECT_EQ(GameContstansHolder_SO::GoldIconString, "<sprite=0>");
    EXPECT_EQ(GameContstansHolder_SO::CashIconString, "<sprite=1>");
    EXPECT_EQ(GameContstansHolder_SO::WatchVideoIconString, "<sprite=2>");
    EXPECT_EQ(GameContstansHolder_SO::CardIconString, "<sprite=6>");
    EXPECT_EQ(GameContstansHolder_SO::RateUsAddress, "market://details?id=com.Varnhold.Quorvale");
    EXPECT_EQ(GameContstansHolder_SO::MaxStarCount, 5);
}

TEST(ConstantsTables, ABrokenTableFileIsAnErrorNamingTheFileAndTheField) {
    HolderRoot root(FixtureDir() / "broken");
    EXPECT_EQ(AssetErrorOf([] { GameContstansHolder_SO::Instance(); }),
              "_GameConstans Holder: cardsNeededForNextStar[2]: expected 4 elements, found 3");
    EXPECT_FALSE(DataAsset<GameContstansHolder_SO>::IsLoaded());
}

TEST(ConstantsTables, ValidationNamesTheFieldOfEveryMissingKeyOrBadValue) {
    struct Case {
        std::function<void(nlohmann::json&)> change;
        std::string message;
    };
    const std::string f = "_GameConstans Holder: ";
    const Case cases[] = {
        {[](auto& d) { d["starCounts"].erase("EPIC"); }, f + "starCounts.EPIC: missing"},
        {[](auto& d) { d["starCounts"]["MYTHIC"] = 5; }, f + "starCounts: unknown key \"MYTHIC\""},
        {[](auto& d) { d["starCounts"]["RARE"] = 6; }, f + "starCounts.RARE: 6 is out of range 1 to 5"},
        {[](auto& d) { d.erase("playerMaxStatLevels"); }, f + "playerMaxStatLevels: missing"},
        {[](auto& d) { d["playerMaxStatLevels"].erase(5); }, f + "playerMaxStatLevels: expected 6 elements, found 5"},
        {[](auto& d) { d["playerMaxStatLevels"][1][3] = 0; }, f + "playerMaxStatLevels[1][3]: 0 is out of range 1 to 100000"},
        {[](auto& d) { d["cardsNeededForNextStar"][0][1] = 0; }, f + "cardsNeededForNextStar[0][1]: a card needs at least 1 copy to unlock"},
        {[](auto& d) { d["cardsNeededForNextStar"][3][0] = 9; },
         f + "cardsNeededForNextStar[3][0]: cumulative card counts must not fall below the row above (10)"},
        {[](auto& d) { d["cardsNeededForNextStar"][1][2] = "3"; }, f + "cardsNeededForNextStar[1][2]: expected a whole number"},
        {[](auto& d) { d["fameLevels"] = nlohmann::json::array(); }, f + "fameLevels: needs at least one fame level"},
        {[](auto& d) { d["fameLevels"][1]["fame"] = "GOAT"; },
         f + "fameLevels[1].fame: unknown name \"GOAT\" (expected one of ROOKIE, PRO, LEGEND, MASTER, TYCOON, HALL_OF_FAME)"},
        {[](auto& d) { d["fameLevels"][0]["subLevel"] = 0; }, f + "fameLevels[0].subLevel: 0 is out of range 1 to 2147483647"},
        {[](auto& d) { d["fameLevels"][2]["numerical"] = 5; }, f + "fameLevels[2].numerical: 5 is out of range 0 to 4"},
        {[](auto& d) { d["fameValuesDict"].erase("MASTER"); }, f + "fameValuesDict.MASTER: missing"},
        {[](auto& d) { d["fameValuesDict"]["PRO"]["bgColor"] = "blue"; },
         f + "fameValuesDict.PRO.bgColor: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"blue\""},
        {[](auto& d) { d["boosterBoostStats"].erase("Income"); }, f + "boosterBoostStats.Income: missing"},
        {[](auto& d) { d["boosterStatBoostTypes"]["SPEED"] = "Divide"; },
         f + "boosterStatBoostTypes.SPEED: unknown name \"Divide\" (expected one of Multiply, Add)"},
        {[](auto& d) { d["boosterTypeIcons"].erase("NA"); }, f + "boosterTypeIcons.NA: missing"},
        {[](auto& d) { d["courtMaxLevelSubLevels"].erase("2"); }, f + "courtMaxLevelSubLevels: court-part level 2 is missing"},
        {[](auto& d) { d["courtMaxLevelSubLevels"] = {{"1", 1}}; }, f + "courtMaxLevelSubLevels: the sub-levels must add up to more than 1"},
        {[](auto& d) { d["courtMaxLevelSubLevels"]["x"] = 3; }, f + "courtMaxLevelSubLevels: key \"x\" is not a whole number from 1"},
        {[](auto& d) { d["rarityPlayerUIElementsDict"]["EPIC"].erase("scrollingBackGroundColor"); },
         f + "rarityPlayerUIElementsDict.EPIC.scrollingBackGroundColor: missing"},
        {[](auto& d) { d["storeItemRewardContentTypeUIElementsDict"].erase("daily_ads_pack"); },
         f + "storeItemRewardContentTypeUIElementsDict.daily_ads_pack: missing"},
        {[](auto& d) { d["scrollingBGTypeAndMaterialDict"].erase("Milestone"); }, f + "scrollingBGTypeAndMaterialDict.Milestone: missing"},
        {[](auto& d) { d["playerPerkUnlockStars"][0] = 6; }, f + "playerPerkUnlockStars[0]: 6 is out of range 0 to 5"},
        {[](auto& d) { d["xpCampaignXpRatio"] = 0.5; }, f + "xpCampaignXpRatio: 0.5 is out of range 1 to 100"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOfChangedTable(c.change), c.message);
    EXPECT_EQ(ErrorOfChangedTable([](auto&) {}), "no error");
}

TEST(ConstantsTables, MaxStatSubLevelIs25ForMoneyAndTheEconomyCountsOtherwise) {
    HolderRoot root;
    // The fixture's economy counts are 7, 11 and 13; star, rarity and level change nothing.
    for (int star = 0; star <= 5; ++star)
        for (Rarity rarity : {Rarity::COMMON, Rarity::RARE, Rarity::EPIC, Rarity::LEGENDARY})
            for (int level : {1, 4, 40}) {
                EXPECT_EQ(GameContstansHolder_SO::GetMaxStatSubLevel(star, rarity, level, StatType::MONEY_PER_BASKET), 25);
                EXPECT_EQ(GameContstansHolder_SO::GetMaxStatSubLevel(star, rarity, level, StatType::SPEED), 7);
                EXPECT_EQ(GameContstansHolder_SO::GetMaxStatSubLevel(star, rarity, level, StatType::ACCURACY), 11);
                EXPECT_EQ(GameContstansHolder_SO::GetMaxStatSubLevel(star, rarity, level, StatType::CRITICAL), 13);
            }
    EXPECT_EQ(GameContstansHolder_SO::GetMaxStatSubLevel(1, Rarity::COMMON, 1, static_cast<StatType>(9)), 25);
}

engine::Localization TestTexts() {
    engine::Localization::Table table{
        {"ROOKIE", "Rookie"}, {"PRO", "Pro"}, {"PRO_X", "Pro {0}"}, {"LEGEND", "Legend"},
        {"MILESTONE_REWARD_PACK", "{0} Milestone Pack"},
    };
    return engine::Localization("test", std::move(table));
}

TEST(ConstantsTables, FameReadsGoThroughTheTierOfTheFameLevel) {
    HolderRoot root;
    Fame_SO fame;
    fame.fameLevel = 2;
    EXPECT_EQ(fame.maxSubLevel(), 3);
    EXPECT_EQ(fame.fame(), Fame::PRO);
    EXPECT_EQ(fame.Badge2D(), "B2_P");
    EXPECT_EQ(fame.Badge3D(), "B3_P");
    const auto& constants = GameContstansHolder_SO::Instance();
    EXPECT_EQ(fame.topInfoMenuTheme(), constants.fameValuesDict[Fame::PRO].topInfoMenuTheme);
    EXPECT_EQ(fame.bgColor(), constants.fameValuesDict[Fame::PRO].bgColor);
    const FameLevel& tier = constants.fameLevels[1];
    EXPECT_EQ(tier.textColor(), constants.fameValuesDict[Fame::PRO].textColor);
    EXPECT_EQ(tier.backgroundSprite(), constants.fameValuesDict[Fame::PRO].backgroundSprite);
}

TEST(ConstantsTables, AFameLevelPastTheTierListUsesTheLastTier) {
    HolderRoot root;
    Fame_SO fame;
    for (int level : {4, 7, 1000}) {
        fame.fameLevel = level;
        EXPECT_EQ(fame.maxSubLevel(), 4) << level;
        EXPECT_EQ(fame.fame(), Fame::LEGEND) << level;
        EXPECT_EQ(fame.Badge3D(), "B3_L") << level;
    }
    fame.fameLevel = 0; // below the list: the first tier
    EXPECT_EQ(fame.fame(), Fame::ROOKIE);
    fame.SetToDefaultValues();
    EXPECT_EQ(fame.fameLevel, 1);
    EXPECT_EQ(fame.subLevel, 1);
    EXPECT_EQ(fame.actualLevel, 1);
    EXPECT_EQ(fame.maxSubLevel(), 2);
}

TEST(ConstantsTables, FameNamesAndTheMilestonePackName) {
    HolderRoot root;
    const auto texts = TestTexts();
    const auto& constants = GameContstansHolder_SO::Instance();
    EXPECT_EQ(constants.fameLevels[0].LocalizedName(texts), "Rookie");
    EXPECT_EQ(constants.fameLevels[1].LocalizedName(texts), "Pro II"); // numerical 2: "<RANK>_X" with the numeral
    EXPECT_EQ(constants.LevelUpRewardPackName(1, texts), "ROOKIE MILESTONE PACK");
    EXPECT_EQ(constants.LevelUpRewardPackName(2, texts), "PRO II MILESTONE PACK");
    EXPECT_EQ(constants.LevelUpRewardPackName(9, texts), "LEGEND MILESTONE PACK");
}

TEST(ConstantsTables, EnumTablesRefuseAValueOutsideTheEnumeration) {
    RarityTable<int> table{{1, 2, 3, 4}};
    EXPECT_EQ(table[Rarity::LEGENDARY], 4);
    EXPECT_THROW(table[static_cast<Rarity>(4)], std::out_of_range);
}

} // namespace
