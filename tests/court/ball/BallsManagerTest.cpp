/*
 * Drives a balls manager through a shooting world and checks which ball it hands out, when it
 * takes balls back and when it refuses to spawn. A ball is taken for a shooter, thrown with a
 * scripted random draw and moved on by ticking the manager; the pools, the live count and the
 * net's collider list then show the outcome. Clearing requests arrive through static events, so
 * they reach the managers without a direct call. The draw has to be queued before the throw that
 * uses it.
 */
#include "tests/court/shooting/ShootingWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using shooting::World;
using Names = std::vector<std::string>;

// Asks the world's own manager, not whichever one the map reference points to. The result is null
// while that manager refuses to spawn, so the tests check it or rely on a world that still spawns.
Ball* Take(World& world, ShootBasketIncome_Active& driver) {
    return world.ballsManager.InstantiateBall(driver, {}, false, false, false);
}

TEST(BallsManagerTest, TheUsersPlayerAndTheFreestyleThrowFullBallsAndEveryOtherShooterAFadedOne) {
    World world;
    ShootBasketIncome_Active& driver = world.Start();
    balls::BallPools& pools = world.ballCourt.pools;
    EXPECT_EQ(pools.pools, (Names{"Ball", "Ball Faded"}));

    ASSERT_NE(Take(world, driver), nullptr);
    // The same driver is asked before and after activation, so the change from a faded to a full
    // ball comes from the player's state and not from a different shooter.
    world.Activate();
    ASSERT_NE(Take(world, driver), nullptr);
    balls::FakeFreeStyle& freeStyle = world.scene.CreateGameObject("freestyle").AddComponent<balls::FakeFreeStyle>();
    ASSERT_NE(world.ballsManager.InstantiateBall(freeStyle, {}), nullptr);
    // The list follows the order of taking: the inactive driver's ball, the activated driver's,
    // then the freestyle one.
    EXPECT_EQ(pools.Out(), (Names{"Ball Faded", "Ball", "Ball"}));
    // Each ball comes out at the shooter's hand.
    EXPECT_EQ(pools.instances[0].object->WorldPosition(), (engine::Vector3{2, 0, 3}));
    EXPECT_EQ(world.ballsManager.LiveBallCount(), 3u);
}

// Each case starts from a new world, because a court change leaves its manager refusing to spawn
// and would spoil the cases after it.
TEST(BallsManagerTest, DunkFreestyleAndCourtChangeClearEveryBallAtOnceAndOnlyTheCourtChangeStopsSpawning) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        bool spawnsAfter;
    };
    const Case cases[] = {
        {"dunk start", [] { UIEventManager::StartDunk(); }, true},
        {"freestyle button", [] { UIEventManager::FreeStyleButtonClick(); }, true},
        {"court change", [] { EventManager::ChangeMap(2); }, false},
    };
    for (const Case& c : cases) {
        World world;
        ShootBasketIncome_Active& driver = world.Start();
        // The net's cloth comes with the hoop, and the collider checks below need it in use before
        // the balls are taken.
        world.ballCourt.ShowHoop(world.scene);
        Ball* flying = Take(world, driver);
        world.draws.Push({0.5});
        flying->Throw(7);
        Ball* landed = Take(world, driver);
        world.draws.Push({0.5});
        landed->Throw(7);
        // A single tick just longer than the flight time carries the ball to the end of its arc,
        // so that the ground contact comes after the flight.
        world.ballsManager.Tick(landed->FlightTime() + 0.01f);
        landed->OnCollisionWithTag("Ground"); // on its way back in a second
        // Two balls were taken but the net lists one, so the clearing is tried with a ball the net
        // still follows and with one it has already let go.
        ASSERT_EQ(world.ballCourt.cloth.CapsuleColliders().size(), 1u) << c.name;

        c.raise();
        EXPECT_TRUE(world.ballCourt.pools.Out().empty()) << c.name;
        EXPECT_EQ(world.ballsManager.LiveBallCount(), 0u) << c.name;
        EXPECT_TRUE(world.ballCourt.cloth.CapsuleColliders().empty()) << c.name;
        // The landed ball still had a return pending when it was cleared; a tick afterwards shows
        // that spawning is unaffected by it.
        world.ballsManager.Tick(0.02f);
        EXPECT_EQ(world.ballsManager.CanSpawnBall(), c.spawnsAfter) << c.name;
        EXPECT_EQ(Take(world, driver) != nullptr, c.spawnsAfter) << c.name;
    }
}

TEST(BallsManagerTest, TheNextCourtsManagerSpawnsAgainAndADisabledOneIgnoresTheRequests) {
    World world;
    ShootBasketIncome_Active& driver = world.Start();
    EventManager::ChangeMap(1);
    EXPECT_EQ(Take(world, driver), nullptr);
    EventManager::ChangeMap(0); // a second request changes nothing
    EXPECT_EQ(Take(world, driver), nullptr);

    engine::GameObject& nextCourt = world.scene.CreateGameObject("next court");
    // The second manager shares the first one's templates and hoop. These references are filled in
    // before Init, and the map reference is moved over before a ball is requested.
    BallsManager& next = nextCourt.AddComponent<BallsManager>();
    next.ballTemplate = &world.ballCourt.fullTemplate;
    next.ball_fadedTemplate = &world.ballCourt.fadedTemplate;
    next.hoopManager = &world.ballCourt.hoopManager;
    next.Init();
    world.mapReferenceManager.ballsManager = &next;
    // Calls the new manager directly, since Take would go to the old one, which still refuses.
    Ball* ball = next.InstantiateBall(driver, {}, false, false, false);
    ASSERT_NE(ball, nullptr);

    // Once disabled, the manager hears neither event: the dunk would have cleared its ball and the
    // court change would have stopped its spawning, yet both stay as they were.
    next.SetEnabled(false);
    UIEventManager::StartDunk();
    EventManager::ChangeMap(3);
    EXPECT_EQ(world.ballCourt.pools.Out(), Names{"Ball Faded"});
    EXPECT_TRUE(next.CanSpawnBall());
}

TEST(BallsManagerTest, ABallReturnedAndTakenAgainBeforeTheTickStaysInPlay) {
    World world;
    ShootBasketIncome_Active& driver = world.Start();
    Ball* first = Take(world, driver);
    world.ballsManager.DespawnBalls();
    Ball* second = Take(world, driver);
    // The case depends on the pool handing back the same object. The manager then meets one ball
    // both as returned and as newly taken, and has to count it once and keep ticking it.
    ASSERT_EQ(second, first);
    world.draws.Push({0.5});
    second->Throw(7);
    world.ballsManager.Tick(0.1f);
    EXPECT_EQ(world.ballsManager.LiveBallCount(), 1u);
    EXPECT_NE(second->Position(), (engine::Vector3{2, 0, 3})); // it was ticked: it flies

    // A ball that goes back on its own leaves the live set at the next tick.
    world.ballCourt.pools.Despawn(second->gameObject());
    EXPECT_EQ(world.ballsManager.LiveBallCount(), 1u);
    world.ballsManager.Tick(0.1f);
    EXPECT_EQ(world.ballsManager.LiveBallCount(), 0u);
}

TEST(BallsManagerTest, AReportThatClearsTheBallsStopsTheRestOfTheTick) {
    World world;
    ShootBasketIncome_Active& driver = world.Start();
    Ball* scorer = Take(world, driver);
    world.draws.Push({0.5});
    scorer->Throw(7);
    Ball* other = Take(world, driver);
    world.draws.Push({0.5});
    other->Throw(7);
    world.ballsManager.Tick(scorer->FlightTime() + 0.01f);
    // The contact is not reported at once: the basket event is raised in the next tick, which is
    // why subscribing after this line is early enough.
    scorer->OnTriggerWithTag("Basket");
    // A basket that starts a mini-game clears the court while the balls are being ticked.
    EventManager::OnBasket.Subscribe(&world, [](int) { UIEventManager::StartDunk(); });
    // The other ball was taken second, so its turn comes after the report. An unchanged position
    // shows that the tick did not go on to move a ball already back in the pool.
    const engine::Vector3 before = other->Position();
    world.ballsManager.Tick(0.02f);
    // The event is static and outlives this test, while the subscriber's key is the address of a
    // local.
    EventManager::OnBasket.Unsubscribe(&world);
    EXPECT_TRUE(world.ballCourt.pools.Out().empty());
    EXPECT_EQ(other->Position(), before);
}

} // namespace
