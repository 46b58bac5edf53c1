#include "court/shooting/SwipeShotAim.h"
#include "tests/court/shooting/ShootingWorld.h"

#include <gtest/gtest.h>

namespace {

using shooting::World;

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const char* name) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << name;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << name;
}

TEST(ThrowTest, TheThrowTakesABallMarkedByTheCriticalDrawAndAimedByAccuracy) {
    World world;
    ShootBasketIncome_Active& driver = world.Start();
    // Critical chance 0.25: 0.2 is critical, 0.25 is not (strictly below). Then the miss radius
    // draw (all of it), the angle (90 degrees) and the spin.
    world.draws.Push({0.2, 1.0, 0.25, 0.5});
    world.animationEvents.OnThrowBall();
    const Ball* first = driver.LastBall();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsCritical());
    EXPECT_FALSE(first->IsShortShoot() || first->IsLongShoot());
    ExpectNear(first->ErrorVector(), {0, 0, -PlayerAccuracyManager::MissRadius(0.75f)}, "miss offset");
    EXPECT_EQ(first->PlayerID(), 7);
    EXPECT_TRUE(first->IsFlying());
    EXPECT_EQ(driver.AnimationState(), PlayerAnimationState::Throw);

    world.animationEvents.OnThrowBall(); // the same throw frame again: ignored, no draws
    EXPECT_EQ(world.ballsManager.LiveBallCount(), 1u);

    world.animationEvents.OnShootStarted();
    world.draws.Push({0.25, 0.0, 0.0, 0.5});
    world.animationEvents.OnThrowBall();
    ASSERT_EQ(world.ballsManager.LiveBallCount(), 2u);
    ASSERT_NE(driver.LastBall(), first);
    EXPECT_FALSE(driver.LastBall()->IsCritical());
}

// The draw is half-open: even its highest value lies below a critical chance of 1, and no value
// reaches a chance of 0.
TEST(ThrowTest, ACertainCriticalChanceMakesEveryThrowCriticalAndNoneMakesNone) {
    struct Case {
        float chance;
        double draw;
        bool critical;
    };
    for (const Case c : {Case{1, 1.0, true}, Case{1, 0.0, true}, Case{0, 0.0, false}}) {
        World world;
        ShootBasketIncome_Active& driver = world.Start();
        world.card.boostedStatValues.criticalChance.SetValue(c.chance);
        world.draws.Push({c.draw, 0.0, 0.0, 0.5});
        world.animationEvents.OnThrowBall();
        ASSERT_NE(driver.LastBall(), nullptr);
        EXPECT_EQ(driver.LastBall()->IsCritical(), c.critical) << "chance " << c.chance << ", draw " << c.draw;
    }
}

TEST(ThrowTest, WithNoBallAtHandTheThrowEndsAndTheNextOneWorks) {
    World world;
    ShootBasketIncome_Active& driver = world.Start();
    ObjectPools::Install(nullptr); // no pool to take a ball from
    world.draws.Push({0.9, 0.5, 0.5});
    world.animationEvents.OnThrowBall();
    EXPECT_EQ(driver.LastBall(), nullptr);
    world.animationEvents.OnFastShootStarted();
    ObjectPools::Install(&world.ballCourt.pools);
    world.draws.Push({0.9, 0.5, 0.5, 0.5});
    world.animationEvents.OnThrowBall();
    ASSERT_NE(driver.LastBall(), nullptr);
    EXPECT_EQ(driver.LastBall()->PlayerID(), 7);
}

TEST(ThrowTest, TheSwipingUserAimsBySwipe) {
    World world;
    ShootBasketIncome_Active& driver = world.Start();
    world.Activate();
    std::vector<bool> accurate;
    EventManager::OnIsAccurateShoot.Subscribe(&accurate, [&](bool a) { accurate.push_back(a); });
    world.globals.isSwipeActive.SetValue(true);
    world.globals.SwipeVector = {1.3f, 3.5f, -0.2f}; // near the court's hoop aim point (1, 3.3, 0)
    world.globals.SwipeDistance = 100;
    world.globals.SwipeLROffset = 2;
    world.globals.SwipeFBOffset = -4;
    world.draws.Push({0.9, 0.5}); // the critical draw and the spin: no accuracy miss is drawn
    world.animationEvents.OnThrowBall();
    EventManager::OnIsAccurateShoot.Unsubscribe(&accurate);
    ASSERT_NE(driver.LastBall(), nullptr);
    ExpectNear(driver.LastBall()->ErrorVector(), {0.15f, 0, -0.3f}, "accurate swipe");
    EXPECT_EQ(accurate, std::vector<bool>{true});
}

// Accuracy 0.75: miss bound b = 2, short below 0.9 x 1200 x 0.4 = 432, accurate below
// 1.1 x 1200 x 0.8 = 1056 when pointed at the hoop, long above 1200 x 0.8 = 960. The hoop's aim
// point is (1, 3.3, 0); a swipe points at it within 1.25 (2.5 from the middle slot).
TEST(SwipeShotAimTest, TheSwipeDecidesAccurateShortLongOrASidewaysMiss) {
    struct Case {
        const char* name;
        int slot;
        engine::Vector3 vector;
        float distance;
        engine::Vector3 aim;
        bool accurate, isShort, isLong;
    };
    const Case cases[] = {
        {"accurate", 1, {1.5f, 3.3f, 1.1f}, 1000, {0.075f, 0, -0.3f}, true, false, false},
        {"pointed but too long", 1, {1, 3.3f, 0}, 1100, {7.1666667f, 3.3f, 0}, false, false, true},
        {"just beside the hoop", 1, {1, 3.3f, 1.3f}, 600, {0.33333333f, 0, 0.43333333f}, false, false, false},
        {"middle slot, forgiven further", 2, {1, 3.3f, 2.4f}, 600, {0.075f, 0, -0.3f}, true, false, false},
        {"long", 0, {3, 1, -3}, 1000, {8.3333333f, 3.3f, 0}, false, false, true},
        {"short", 0, {3, 1, -3}, 200, {17.666667f, 3.3f, 0}, false, true, false},
        {"middle slot, high swipe", 2, {0, 6, 0}, 600, {0, 2, 0}, false, false, false},
        {"middle slot, deep swipe", 2, {0, 6, 0.5f}, 600, {0, 0, 1}, false, false, false},
        {"side slot", 0, {3, 1, -3}, 600, {1, 0, -0.25f}, false, false, false},
        {"slot 3 keeps its depth", 3, {3, 1, -3}, 600, {1, 0, -1}, false, false, false},
    };
    for (const Case& c : cases) {
        SwipeShotAim::Swipe swipe;
        swipe.accuracy = 0.75f;
        swipe.vector = c.vector;
        swipe.distance = c.distance;
        swipe.distanceLimit = 1200;
        swipe.curveAtStart = 0.4f;
        swipe.curveAtEnd = 0.8f;
        swipe.leftRightOffset = 1;
        swipe.frontBackOffset = -4;
        swipe.slotIndex = c.slot;
        swipe.hoop = {1, 3.3f, 0};
        swipe.figurePosition = {21, 3.3f, 0}; // 20 from the hoop, straight along x
        const SwipeShotAim::Shot shot = SwipeShotAim::Aim(swipe);
        ExpectNear(shot.aim, c.aim, c.name);
        EXPECT_EQ(shot.isAccurate, c.accurate) << c.name;
        EXPECT_EQ(shot.isShortShoot, c.isShort) << c.name;
        EXPECT_EQ(shot.isLongShoot, c.isLong) << c.name;
    }
}

} // namespace
