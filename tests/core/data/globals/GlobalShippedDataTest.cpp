#include "tests/core/data/globals/GlobalsTestSupport.h"

#include "core/data/NotificationInfo_SO.h"
#include "core/data/RemoteConfigValuesHolder_SO.h"
#include "core/data/ShippedContent.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using globalstest::HolderRoot;
using globalstest::LogCapture;

TEST(GlobalShippedData, TheFourHoldersAndTheRemoteValuesLoadAndValidate) {
    HolderRoot root(ShippedContent::DataRoot());
    EXPECT_NO_THROW(GameContstansHolder_SO::Instance());
    EXPECT_NO_THROW(EconomyVariables_SO::Instance());
    EXPECT_NO_THROW(AnalyticsListenerVariables_SO::Instance());
    EXPECT_NO_THROW(GlobalVariablesHolder_SO::Instance());
    ASSERT_NE(GlobalVariablesHolder_SO::Instance().RemoteConfigValuesHolder(), nullptr);
    RemoteConfig_Base::Defaults defaults;
    EXPECT_NO_THROW(GlobalVariablesHolder_SO::Instance().RemoteConfigValuesHolder()->InitRemoteConfigValue(defaults));
}

TEST(GlobalShippedData, EveryNotificationTextSetIsLinkedAndTranslatedInEveryTable) {
    HolderRoot root(ShippedContent::DataRoot());
    const auto& g = GlobalVariablesHolder_SO::Instance();
    const NotificationInfo_SO* sets[] = {g.DailyNotifications(), g.WeeklyNotifications(), g.PackReadyNotifications(),
                                         g.OfflineEarningsNotifications(), g.DoubleXpNotifications(),
                                         g.SpecialPackOfferNotifications(), g.ClaimRewardNotifications()};
    for (const char* table : {"en.json", "pt-BR.json"}) {
        const nlohmann::json texts = globalstest::ReadJson(ShippedContent::AssetsRoot() / "localization" / table);
        for (const NotificationInfo_SO* set : sets) {
            ASSERT_NE(set, nullptr);
            ASSERT_FALSE(set->NotificationInfoList().empty());
            for (const auto& entry : set->NotificationInfoList()) {
                EXPECT_TRUE(texts.contains(entry.titleLocalizationKey)) << table << ": " << entry.titleLocalizationKey;
                EXPECT_TRUE(texts.contains(entry.bodyLocalizationKey)) << table << ": " << entry.bodyLocalizationKey;
            }
        }
    }
}

TEST(GlobalShippedData, TheRemoteKeyTableOfThePartHasAuthoredDefaults) {
    HolderRoot root(ShippedContent::DataRoot());
    const auto& values = *GlobalVariablesHolder_SO::Instance().RemoteConfigValuesHolder();
    struct Key {
        const char* name;
        const char* kind;
    };
    const Key keys[] = {
        {"Slot_Unlock_Prices", "String"}, {"Map_Unlock_Prices", "String"}, {"BoostersWithAds_Rates", "String"},
        {"Map_Order_List", "String"}, {"Player_Required_Card_Counts", "String"}, {"Daily_Free_Pack_Values", "String"},
        {"Daily_Rewarded_Pack_Values", "String"}, {"Pack_Card_Count_Multiplier", "Float"}, {"TimeLimited_Pack_1", "String"},
        {"OneAd_TimeLimited_Reward_Amounts", "String"}, {"OneAd_TimeLimited_Fade", "Bool"}, {"Interstitial_Pack_Open", "Bool"},
        {"Interstitial_Star_Up", "Bool"}, {"IsDoubleRewardButtonGreen", "Bool"}, {"DoubleXpPanelGoldAmount", "Float"},
        {"Free_Rewarded_Limit", "Int"}, {"Interstitial_Cooldown", "Float"}, {"ABTestGroup", "String"}, {"User_Property", "String"},
        {"tutorial_groups_to_show", "String"},
    };
    for (const Key& key : keys) {
        const RemoteConfig_Base* found = nullptr;
        for (const auto& value : values.RemoteConfigValues())
            if (value->RemoteConfigName() == key.name) found = value.get();
        ASSERT_NE(found, nullptr) << key.name;
        EXPECT_STREQ(found->KindName(), key.kind) << key.name;
    }
    int liveOps = 0;
    for (const auto& value : values.RemoteConfigValues())
        if (value->RemoteConfigName().find("LiveOpsPack") != std::string::npos) ++liveOps;
    EXPECT_GE(liveOps, 1);
}

TEST(GlobalShippedData, TheRemoteDefaultsRepeatTheAuthoredPriceLists) {
    HolderRoot root(ShippedContent::DataRoot());
    auto& globals = GlobalVariablesHolder_SO::Instance();
    globals.RemoteConfigValuesHolder()->UseNoService(); // the authored defaults
    auto& economy = EconomyVariables_SO::Instance();
    const auto slots = economy.slotUnlockPrices;
    const auto courts = economy.mapUnlockPrices;
    const auto rates = economy.boostersWithAdsRates;
    LogCapture log;
    economy.ApplyRemoteLists(*globals.RemoteConfigValuesHolder());
    EXPECT_EQ(economy.slotUnlockPrices, slots);
    EXPECT_EQ(economy.mapUnlockPrices, courts);
    EXPECT_EQ(economy.boostersWithAdsRates, rates);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(log.other.empty()) << ::testing::PrintToString(log.other); // every entry parses and fits
    globals.RemoteConfigValuesHolder()->UseInstalledService();
}

TEST(GlobalShippedData, TheShippedBalancePlaysOnTheFormulasScales) {
    HolderRoot root(ShippedContent::DataRoot());
    const auto& economy = EconomyVariables_SO::Instance();
    const auto& constants = GameContstansHolder_SO::Instance();
    // Accuracy and critical chance on [0, 1]: the best card at the top level stays within it.
    for (int r = 0; r < kRarityCount; ++r) {
        const auto rarity = static_cast<Rarity>(r);
        const float bestAccuracy = economy.baseAccuracyValue + economy.accuracyValueRarityMultiplier[rarity] + economy.maxAccuracyIncrease;
        EXPECT_LE(bestAccuracy, 1.0f);
        EXPECT_GE(economy.baseAccuracyValue + economy.accuracyValueRarityMultiplier[rarity], 0.5f); // the swipe remaps from 0.5
        const float bestCritical = economy.baseCriticalValue * economy.criticalValueRarityMultiplier[rarity] + economy.maxCriticalIncrease;
        EXPECT_LE(bestCritical, 0.5f);
        // A card can reach its top star, and its top level stays within the ten levels the
        // stat formulas span.
        const int topStar = constants.starCounts[rarity];
        EXPECT_LE(constants.playerMaxStatLevels[topStar][r], 10);
        for (int star = 1; star < kStarRowCount; ++star)
            EXPECT_GE(constants.playerMaxStatLevels[star][r], constants.playerMaxStatLevels[star - 1][r]);
    }
    // Six fame tiers, one per rank, in rank order.
    ASSERT_EQ(constants.fameLevels.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(constants.fameLevels[i].milestone, i + 1);
        EXPECT_EQ(static_cast<int>(constants.fameLevels[i].fame), i);
    }
    // Five courts, five slots each, prices rising.
    EXPECT_EQ(economy.mapUnlockPrices.size(), 5u);
    EXPECT_TRUE(std::is_sorted(economy.slotUnlockPrices.begin(), economy.slotUnlockPrices.end()));
    EXPECT_TRUE(std::is_sorted(economy.mapUnlockPrices.begin(), economy.mapUnlockPrices.end()));
    EXPECT_TRUE(std::is_sorted(economy.mapUnlockLevels.begin(), economy.mapUnlockLevels.end()));
    for (std::size_t court = 0; court < economy.mapUnlockPrices.size(); ++court) {
        const double sum = std::accumulate(economy.boostersWithAdsRates.begin() + 4 * court, economy.boostersWithAdsRates.begin() + 4 * court + 4, 0.0);
        EXPECT_DOUBLE_EQ(sum, 100) << court;
    }
}

} // namespace
