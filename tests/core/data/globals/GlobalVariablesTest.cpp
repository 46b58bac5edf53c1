#include "tests/core/data/globals/GlobalsTestSupport.h"

#include "core/data/NotificationInfo_SO.h"
#include "core/bootstrap/PlatformServices.h"
#include "engine/core/CallTrace.h"
#include "engine/services/Settings.h"

#include <gmock/gmock.h>
#include "tests/support/ScopedPlatformServices.h"

#include <gtest/gtest.h>

namespace {

using globalstest::AssetErrorOf;
using globalstest::FixtureDir;
using globalstest::HolderRoot;
using globalstest::ReadJson;

// Every field that the reset writes, set to a value other than its reset value.
void Scramble(GlobalVariablesHolder_SO& g) {
    g.unbiasedTimerList.resize(2);
    g.activeBoosterTimers.resize(1);
    g.boosterCooldownTimers.resize(3);
    for (BoolVariable* flag : {&g.isInAppInitialized, &g.isRemoteConfigInitializationFinished, &g.isRemoteConfigInitSuccessfully,
                               &g.isServiceDependenciesCheckFinished, &g.isNoAdsBought, &g.isTeamManagerBought, &g.subscriptionStatus,
                               &g.isHoldingFingerOnEmptyQueue, &g.isLinearTutorialFinished, &g.isSwipeActive})
        flag->SetValue(true);
    auto& panels = g.panelVisibilityVariables;
    for (BoolVariable* flag : {&panels.isDoubleXpRewardedPanelVisible, &panels.isStorePanelVisible, &panels.isStoreItemDetailPanelVisible,
                               &panels.isCardResourcePanelVisible, &panels.isInventoryPanelVisible, &panels.isTutorialPopUpVisible,
                               &panels.isTutorialActive, &panels.isOfflineEarningsPopupVisible})
        flag->SetValue(true);
    panels.SetIsMissionsButtonEnabled(true);
    panels.SetIsCardOpeningPanelVisible(true);
    g.freeRewardedCount.SetValue(4);
    g.boosterMoneyMultiplier.SetValue(3);
    g.fame.fameLevel = 3;
    g.fame.subLevel = 2;
    g.fame.actualLevel = 9;
    g.soundFXVolumeVariable.SetValue(0.8f);
    g.musicFXVolumeVariable.SetValue(0.6f);
    g.doubleXpRewardedMultiplier.SetValue(2);
    g.gameState.mainState = MainState::Overview;
    g.qualityVariable.SetValue(2);
    // A stand-in record (its type belongs to the save records): any non-empty pointer will do.
    g.DoubleXpRewardedPanelData = std::shared_ptr<DoubleXpRewardedPanelData>(reinterpret_cast<DoubleXpRewardedPanelData*>(&g), [](auto*) {});
    g._lastRewardedFameLevel = 5;
    g.DunkWithoutRewardedCounter = 6;
    g.SwipeLROffset = 1.5f;
    g.SwipeFBOffset = -2.5f;
    // Not reset:
    g.level.SetValue(12);
    g.lastActiveMapIndex = 2;
    g.TimeSinceFirstSessionStart = 99;
    g.SwipeDistance = 40;
}

TEST(GlobalVariablesHolder, TheResetGivesThePartsValues) {
    HolderRoot root;
    auto& g = GlobalVariablesHolder_SO::Instance();
    Scramble(g);
    engine::CallTrace trace;
    {
        engine::CallTrace::Installation recording(&trace);
        g.SetToDefaultValues();
    }
    EXPECT_EQ(trace.calls, (std::vector<std::string_view>{"GlobalVariablesHolder_SO::SetToDefaultValues"}));

    // The Part's edge case: volumes 0, quality 1, tap control, the Game state and fame 1/1/1.
    EXPECT_EQ(g.soundFXVolumeVariable.Value(), 0.0f);
    EXPECT_EQ(g.musicFXVolumeVariable.Value(), 0.0f);
    EXPECT_EQ(g.qualityVariable.Value(), 1);
    EXPECT_FALSE(g.isSwipeActive.Value());
    EXPECT_EQ(g.gameState.mainState, MainState::Game);
    EXPECT_EQ(g.fame.fameLevel, 1);
    EXPECT_EQ(g.fame.subLevel, 1);
    EXPECT_EQ(g.fame.actualLevel, 1);

    EXPECT_TRUE(g.unbiasedTimerList.empty());
    EXPECT_TRUE(g.activeBoosterTimers.empty());
    EXPECT_TRUE(g.boosterCooldownTimers.empty());
    EXPECT_FALSE(g.isInAppInitialized.Value());
    EXPECT_FALSE(g.IsRemoteConfigInitializationFinished());
    EXPECT_FALSE(g.IsRemoteConfigInitSuccessfully());
    EXPECT_FALSE(g.IsServiceDependenciesCheckFinished());
    EXPECT_FALSE(g.isNoAdsBought.Value());
    EXPECT_FALSE(g.isTeamManagerBought.Value());
    EXPECT_EQ(g.freeRewardedCount.Value(), 0);
    EXPECT_EQ(g.boosterMoneyMultiplier.Value(), 1.0f);
    EXPECT_EQ(g.doubleXpRewardedMultiplier.Value(), 1.0f);
    EXPECT_FALSE(g.subscriptionStatus.Value());
    EXPECT_FALSE(g.isHoldingFingerOnEmptyQueue.Value());
    EXPECT_FALSE(g.isLinearTutorialFinished.Value());
    EXPECT_EQ(g.DoubleXpRewardedPanelData, nullptr);
    EXPECT_EQ(g.LastRewardedFameLevel(), 1);
    EXPECT_EQ(g.DunkWithoutRewardedCounter, 0);
    EXPECT_EQ(g.SwipeLROffset, 0.0f);
    EXPECT_EQ(g.SwipeFBOffset, 0.0f);

    const auto& panels = g.panelVisibilityVariables;
    EXPECT_FALSE(panels.IsDoubleXpRewardedPanelVisible().Value());
    EXPECT_FALSE(panels.IsStorePanelVisible().Value());
    EXPECT_FALSE(panels.IsStoreItemDetailPanelVisible().Value());
    EXPECT_FALSE(panels.IsInventoryPanelVisible().Value());
    EXPECT_FALSE(panels.IsTutorialPopUpVisible().Value());
    EXPECT_FALSE(panels.IsTutorialActive().Value());
    EXPECT_FALSE(panels.IsOfflineEarningsPopupVisible().Value());
}

TEST(GlobalVariablesHolder, TheResetKeepsTheThreeUnresetPanelFlagsAndTheUnresetFields) {
    HolderRoot root;
    auto& g = GlobalVariablesHolder_SO::Instance();
    Scramble(g);
    g.SetToDefaultValues();
    EXPECT_TRUE(g.panelVisibilityVariables.IsCardResourcePanelVisible().Value());
    EXPECT_TRUE(g.panelVisibilityVariables.IsMissionsButtonEnabled());
    EXPECT_TRUE(g.panelVisibilityVariables.IsCardOpeningPanelVisible());
    EXPECT_EQ(g.level.Value(), 12);
    EXPECT_EQ(g.lastActiveMapIndex, 2);
    EXPECT_EQ(g.TimeSinceFirstSessionStart, 99);
    EXPECT_EQ(g.SwipeDistance, 40);
}

TEST(GlobalVariablesHolder, PropertiesAreTheFields) {
    HolderRoot root;
    auto& g = GlobalVariablesHolder_SO::Instance();
    EXPECT_EQ(&g.Level(), &g.level);
    EXPECT_EQ(&g.Fame(), &g.fame);
    EXPECT_EQ(&g.GameState_SO(), &g.gameState);
    EXPECT_EQ(&g.PanelVisibilityVariables(), &g.panelVisibilityVariables);
    g.LastActiveMapIndex() = 3;
    EXPECT_EQ(g.lastActiveMapIndex, 3);
    g.LastRewardedFameLevel() = 4;
    EXPECT_EQ(g._lastRewardedFameLevel, 4);
    EXPECT_FALSE(g.IsRewardedVideoReady());
    EXPECT_EQ(g.LastIntentData(), "");
    EXPECT_EQ(g.LastNotificationId(), -1);
}

TEST(GlobalVariablesHolder, TheFixtureGivesItsAuthoredValuesAndItsRemoteLink) {
    HolderRoot root;
    auto& g = GlobalVariablesHolder_SO::Instance();
    EXPECT_DOUBLE_EQ(g.BoosterCooldownSkipPrice().Value(), 7);
    EXPECT_FLOAT_EQ(g.swipeCurve.Evaluate(0), 0.4f);
    EXPECT_FLOAT_EQ(g.swipeCurve.Evaluate(1), 0.8f);
    EXPECT_FLOAT_EQ(g.swipeCurve.Evaluate(0.5f), 0.6f);
    EXPECT_FLOAT_EQ(g.swipeCurve.Evaluate(2), 0.8f);
    ASSERT_NE(g.RemoteConfigValuesHolder(), nullptr);
    EXPECT_EQ(g.RemoteConfigValuesHolder()->RemoteConfigValues().size(), 7u);
}

TEST(GlobalVariablesHolder, ValidationNamesTheFileAndTheField) {
    const auto errorOf = [](const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json document = ReadJson(FixtureDir() / "_Global Variables Holder.json");
        change(document);
        return AssetErrorOf([&] { GlobalVariablesHolder_SO().Load(engine::DataReader(document, GlobalVariablesHolder_SO::ResourceName)); });
    };
    HolderRoot root;
    const std::string f = "_Global Variables Holder: ";
    EXPECT_EQ(errorOf([](auto& d) { d.erase("boosterCooldownSkipPrice"); }), f + "boosterCooldownSkipPrice: missing");
    EXPECT_EQ(errorOf([](auto& d) { d["swipeCurve"].erase(1); }), f + "swipeCurve: needs at least two keys");
    EXPECT_EQ(errorOf([](auto& d) { d["swipeCurve"][1]["value"] = 0.2; }),
              f + "swipeCurve: the value at 0 must be below the value at 1 (the accurate swipe band)");
    EXPECT_THAT(errorOf([](auto& d) { d["remoteConfigValuesHolderSO"] = "Nowhere"; }),
                ::testing::StartsWith(f + "remoteConfigValuesHolderSO: the linked remote config values cannot be loaded: "));
    EXPECT_EQ(errorOf([](auto&) {}), "no error");
}

TEST(GlobalVariablesHolder, NotificationTextLinksThatCannotBeLoadedAreWarnedAboutAndLeftNone) {
    HolderRoot root;
    nlohmann::json document = ReadJson(FixtureDir() / "_Global Variables Holder.json");
    document["dailyNotifications_SO"] = "Notifications Fixture";
    document["weeklyNotifications_SO"] = "Nowhere";
    document["packReadyNotification_SO"] = "Notifications Without Bodies";
    GlobalVariablesHolder_SO holder;
    globalstest::LogCapture log;
    ASSERT_EQ(AssetErrorOf([&] { holder.Load(engine::DataReader(document, GlobalVariablesHolder_SO::ResourceName)); }),
              "no error");
    ASSERT_NE(holder.DailyNotifications(), nullptr);
    ASSERT_EQ(holder.DailyNotifications()->NotificationInfoList().size(), 2u);
    EXPECT_EQ(holder.DailyNotifications()->NotificationInfoList()[1].bodyLocalizationKey, "FIXTURE_BODY_1");
    EXPECT_EQ(holder.WeeklyNotifications(), nullptr);
    EXPECT_EQ(holder.PackReadyNotifications(), nullptr);
    EXPECT_EQ(holder.ClaimRewardNotifications(), nullptr); // absent: no warning, simply none
    EXPECT_EQ(log.other.size(), 2u);
}

TEST(GlobalVariablesHolder, AnalyticsListenerRecordLoadsAndResets) {
    HolderRoot root;
    auto& analytics = AnalyticsListenerVariables_SO::Instance();
    EXPECT_EQ(analytics.TotalCashAnalytics().step, 3);
    EXPECT_DOUBLE_EQ(analytics.totalCashAnalytics.totalCash, 1500);
    analytics.SetToDefaultValues();
    EXPECT_EQ(analytics.totalCashAnalytics.step, 1);
    EXPECT_EQ(analytics.totalCashAnalytics.totalCash, 0);
}

TEST(GlobalVariablesHolder, TheSupportAddressIsASetting) {
    const auto settings = engine::Settings::FromValues({{"supportAddress", std::string("https://support.example/quorvale")}});
    PlatformServices services;
    services.settings = &settings;
    {
        ScopedPlatformServices scoped(services);
        EXPECT_EQ(GameContstansHolder_SO::SupportAddress(), "https://support.example/quorvale");
    }
    ScopedPlatformServices none(PlatformServices{});
    EXPECT_EQ(GameContstansHolder_SO::SupportAddress(), "");
}

} // namespace
