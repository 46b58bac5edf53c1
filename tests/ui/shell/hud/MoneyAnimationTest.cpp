/*
 * Tests the coins that fly from a start point through a burst point to the cash or gold counter. A
 * request draws a start delay for each of eight coins, takes them from a pool and shows the
 * layer's canvas while they fly. Delays run on game time and flights on unscaled time, so the
 * tests change the global time scale to tell them apart. Frames are run by hand at 1/60 s.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include "core/events/UIEventManager.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/shell/hud/MoneyAnimationController.h"

#include <cmath>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A coin layer with the start in the middle, one burst point, and the counters at the top.
struct MoneyAnimationTest : uitest::UiFixture {
    engine::Loop loop{scene};
    // Built by MakeLayer during member initialisation, so it must stay after the loop and before
    // the members that use the layer.
    engine::GameObject& layer = MakeLayer();
    MoneyAnimationController& coins = *layer.GetComponent<MoneyAnimationController>();
    engine::GameObject& start = MakeNode("Start", layer, {270, 480}, {});
    engine::GameObject& burst = MakeNode("Burst", layer, {270, 600}, {});
    engine::GameObject& cash = MakeNode("Cash", layer, {40, 920}, {});
    engine::GameObject& gold = MakeNode("Gold", layer, {200, 920}, {});

    engine::GameObject& MakeLayer() {
        engine::GameObject& go = MakeCanvas("Coins");
        // Starts hidden, so a visible layer later on can only be the controller's doing.
        go.GetComponent<engine::Canvas>()->SetEnabled(false);
        auto& controller = go.AddComponent<MoneyAnimationController>();
        controller.coinTemplate = [this](engine::GameObject& parent) -> engine::GameObject& {
            engine::GameObject& coin = MakeImage("Coin", parent, {}, {40, 40});
            Rt(coin).pivot = {0.5f, 0.5f};
            return coin;
        };
        controller.cashSprite = {"Circle", {0, 1, 0, 1}};
        controller.goldSprite = {"Circle", {1, 0.8f, 0, 1}};
        return go;
    }

    MoneyAnimationTest() {
        coins.startPosition = &Rt(start);
        coins.moneyExplosionPoints = {&Rt(burst)};
        coins.cashDestination = &Rt(cash);
        coins.goldDestination = &Rt(gold);
        // Comes after the positions are filled in, and the coin template and sprites were already
        // set in MakeLayer.
        coins.Init();
    }
    // The time scale is global and some tests stop it, so it is put back for whatever runs next.
    ~MoneyAnimationTest() override { engine::Time::SetTimeScale(1); }

    // Counts active coin objects under the layer, as a check on the controller's own count. Coins
    // resting in the pool are inactive and left out.
    int CoinsShown() const {
        int shown = 0;
        for (const engine::GameObject* child : layer.children())
            if (child->name() == "Coin" && child->activeSelf()) ++shown;
        return shown;
    }
    bool Visible() const { return layer.GetComponent<engine::Canvas>()->enabled(); }
    // Runs frames until no coin flies; returns the seconds it took.
    float RunUntilLanded(float limit = 5) {
        float t = 0;
        // Runs at least one frame. Coins still in their start delay do not count as flying, so the
        // loop can end before they are thrown. The limit stops it if a coin never lands.
        do {
            loop.RunFrame(kFrame);
            t += kFrame;
        } while ((coins.ActiveGoCount() > 0 || CoinsShown() > 0) && t < limit);
        return t;
    }
};

TEST_F(MoneyAnimationTest, OneRequestThrowsEightPooledCoinsWithinTheStartDelayAndHidesAfterTheLast) {
    EXPECT_FALSE(Visible());
    UIEventManager::AnimateMoney(true);
    int mostInFlight = 0;
    float t = 0;
    while (t < 0.25f + kFrame) {
        loop.RunFrame(kFrame);
        t += kFrame;
        mostInFlight = std::max(mostInFlight, coins.ActiveGoCount());
        if (coins.ActiveGoCount() > 0) EXPECT_TRUE(Visible());
    }
    EXPECT_EQ(coins.ActiveGoCount(), MoneyAnimationController::kCoinsPerRequest) << "all thrown within 0.25 s";
    EXPECT_EQ(CoinsShown(), 8);
    const float rest = RunUntilLanded();
    // The longest start delay plus two flight legs of 0.35 s is 0.95 s, with three frames of
    // slack.
    EXPECT_LE(t + rest, 0.25f + 2 * 0.35f + 3 * kFrame);
    EXPECT_EQ(coins.ActiveGoCount(), 0);
    EXPECT_EQ(CoinsShown(), 0);
    EXPECT_FALSE(Visible()) << "hidden once the last coin landed";
    EXPECT_EQ(coins.PooledCoinCount(), 16u) << "the warm pool did not grow";
}

TEST_F(MoneyAnimationTest, TwoRequestsInARowKeepTheLayerShownUntilAllSixteenLanded) {
    UIEventManager::AnimateMoney(true);
    // Two requests need 16 coins, exactly what the pool holds, so it still must not grow.
    UIEventManager::AnimateMoney(false);
    bool hiddenMidway = false;
    int most = 0;
    for (float t = 0; t < 1.2f; t += kFrame) {
        loop.RunFrame(kFrame);
        most = std::max(most, coins.ActiveGoCount());
        // Catches the layer being hidden by the first request's last coin while coins of the
        // second are still in the air.
        if (t > 0.25f && coins.ActiveGoCount() > 0 && !Visible()) hiddenMidway = true;
    }
    EXPECT_EQ(most, 16);
    EXPECT_FALSE(hiddenMidway);
    EXPECT_EQ(coins.ActiveGoCount(), 0);
    EXPECT_FALSE(Visible());
    EXPECT_EQ(coins.PooledCoinCount(), 16u);
}

TEST_F(MoneyAnimationTest, ACoinBurstsOutAndLandsOnItsCounterSmallerAndUpright) {
    // Delay 0, scale 0.6 (u = 0.5), angle 90 (u = 0.25); the other seven wait for ever.
    engine::ScriptedRandom random{0, 1, 1, 1, 1, 1, 1, 1, /*burst point*/ 0, 0.5, 0.25};
    // The source is a global pointer and the script is a local, so the previous source is put back
    // at the end of the test.
    engine::IRandomSource* previous = engine::Random::SetSource(&random);
    // Set before the request, whose first eight draws are the delays: 0 throws a coin at once, 1
    // makes it wait the full 100 s.
    coins.startingMaxDelayDuration = 100;
    UIEventManager::AnimateMoney(false);
    loop.RunFrame(kFrame); // thrown
    engine::GameObject* coin = nullptr;
    for (engine::GameObject* child : layer.children())
        if (child->name() == "Coin" && child->activeSelf()) coin = child;
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->GetComponent<engine::Image>()->color, (engine::Color{1, 0.8f, 0, 1})) << "gold looks gold";
    EXPECT_NEAR(coin->localScale.x, 0.6f, 1e-5);
    EXPECT_NEAR(Rt(*coin).rotationZ(), 90, 1e-3);

    engine::Time::SetTimeScale(0); // the flight runs on unscaled time
    // The first leg is 21 frames. The half frame taken off the limit keeps rounding in t from
    // adding another.
    for (float t = 0; t < 0.35f - kFrame / 2; t += kFrame) loop.RunFrame(kFrame);
    EXPECT_NEAR(Rt(*coin).ScreenPosition().y, 600, 1) << "at the burst point";
    // Stops just short of the second leg's end, because a landed coin goes back to the pool and
    // could not be measured in flight.
    for (float t = 0; t < 0.35f - kFrame; t += kFrame) loop.RunFrame(kFrame);
    EXPECT_NEAR(Rt(*coin).ScreenPosition().x, 200, 8) << "nearly at the gold counter";
    EXPECT_NEAR(Rt(*coin).ScreenPosition().y, 920, 8);
    // The coin has shrunk from 0.6 at the throw to 0.5, and turned from 90 degrees back to
    // upright.
    EXPECT_NEAR(coin->localScale.x, 0.5f, 0.01f);
    EXPECT_NEAR(std::fmod(Rt(*coin).rotationZ() + 360, 360), 0, 2);
    loop.RunFrame(kFrame);
    EXPECT_FALSE(coin->activeSelf()) << "back in the pool";
    EXPECT_EQ(coins.ActiveGoCount(), 0);
    engine::Random::SetSource(previous);
}

TEST_F(MoneyAnimationTest, StartDelaysWaitOnGameTime) {
    engine::Time::SetTimeScale(0);
    UIEventManager::AnimateMoney(true);
    // A full second of frames, four times the longest start delay, yet game time stands still.
    for (int i = 0; i < 60; ++i) loop.RunFrame(kFrame);
    EXPECT_EQ(coins.ActiveGoCount(), 0) << "a paused game throws no coin";
    engine::Time::SetTimeScale(1);
    RunUntilLanded();
    EXPECT_EQ(CoinsShown(), 0);
}

} // namespace
