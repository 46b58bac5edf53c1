#include "tests/core/data/globals/GlobalsTestSupport.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/data/RemoteConfigValuesHolder_SO.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "engine/core/Scene.h"
#include "services/RemoteConfigManager.h"
#include "tests/support/TempDir.h"

#include "tests/support/ScopedPlatformServices.h"

#include <gtest/gtest.h>

namespace {

using globalstest::HolderRoot;

struct RemoteConfigManagerTest : ::testing::Test {
    HolderRoot root;
    qvtest::TempDir dir;
    engine::LocalRemoteConfigService service{dir.Write("remote.json", R"({"Free_Rewarded_Limit": 5, "ABTestGroup": "C"})")};
    ScopedPlatformServices services{WithRemoteConfig(service)};
    engine::Scene scene;
    RemoteConfigManager& manager = scene.CreateGameObject("Managers").AddComponent<RemoteConfigManager>();

    static PlatformServices WithRemoteConfig(engine::RemoteConfigService& remote) {
        PlatformServices services;
        services.remoteConfig = &remote;
        return services;
    }
};

TEST_F(RemoteConfigManagerTest, InitHandsTheAuthoredDefaultsToTheServiceAndTheFetchActivates) {
    auto& globals = GlobalVariablesHolder_SO::Instance();
    globals.SetToDefaultValues();
    manager.Init(globals);
    // Defaults at once, parsed by their kinds.
    EXPECT_EQ(service.GetValue("Interstitial_Cooldown"), engine::RemoteValue(1.5));
    EXPECT_EQ(service.GetValue("Free_Rewarded_Limit"), engine::RemoteValue(std::int64_t{-3}));
    EXPECT_EQ(globals.RemoteConfigValuesHolder()->IntValueWithRemoteConfigName("Free_Rewarded_Limit"), -3);
    EXPECT_FALSE(globals.IsRemoteConfigInitializationFinished());

    service.Poll(); // the fetch ends in a later frame
    EXPECT_TRUE(globals.IsRemoteConfigInitializationFinished());
    EXPECT_TRUE(globals.IsRemoteConfigInitSuccessfully());
    EXPECT_EQ(globals.RemoteConfigValuesHolder()->IntValueWithRemoteConfigName("Free_Rewarded_Limit"), 5);
    EXPECT_EQ(globals.RemoteConfigValuesHolder()->StringValueWithRemoteConfigName("ABTestGroup"), "C");
    EXPECT_TRUE(globals.RemoteConfigValuesHolder()->BoolValueWithRemoteConfigName("IsDoubleRewardButtonGreen"));
}

TEST_F(RemoteConfigManagerTest, AFailedFetchKeepsTheDefaultsAndStillFinishes) {
    auto& globals = GlobalVariablesHolder_SO::Instance();
    globals.SetToDefaultValues();
    service.FailNextFetch();
    manager.Init(globals);
    service.Poll();
    EXPECT_TRUE(globals.IsRemoteConfigInitializationFinished());
    EXPECT_FALSE(globals.IsRemoteConfigInitSuccessfully());
    EXPECT_EQ(globals.RemoteConfigValuesHolder()->IntValueWithRemoteConfigName("Free_Rewarded_Limit"), -3);
}

} // namespace
