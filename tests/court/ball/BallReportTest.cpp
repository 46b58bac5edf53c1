/*
 * Drives landed balls through contacts given by hand and checks what they report to the game hub,
 * what the shooter earns and when the ball returns to its pool. A contact is noted when it is
 * given and reported by the next tick of the balls manager, so the tests tick after the contacts
 * they want counted. Baskets are reported at once, while the rim outcome, and a miss if there was
 * no basket, wait for the ground. The return to the pool runs on the world's loop instead, which
 * RunFrame advances.
 */
#include "tests/court/shooting/ShootingWorld.h"

#include <gtest/gtest.h>

namespace {

using shooting::World;
using Log = std::vector<std::string>;

// A plain shot of the world's player, flown to its end and handed to physics.
Ball& Landed(World& world, ShootBasketIncome_Active& driver, bool critical = false) {
    // No error, so the ball arrives on the throw target itself and rests there: the fake body
    // stores its velocity but moves nothing.
    Ball* ball = world.ballsManager.InstantiateBall(driver, {}, critical, false, false);
    EXPECT_NE(ball, nullptr);
    world.draws.Push({0.5});
    ball->Throw(world.card.id);
    world.ballsManager.Tick(ball->FlightTime());
    // At exactly the flight time the ball still flies; this extra tick is what turns its physics
    // on, and contacts before it would be ignored.
    world.ballsManager.Tick(0.02f);
    EXPECT_TRUE(ball->IsPhysicsEnabled());
    return *ball;
}

TEST(BallReportTest, ABasketIsReportedAtOnceAndTheGroundAddsExactlyOneRimReportButNoMiss) {
    struct Case {
        const char* name;
        bool critical;
        std::vector<const char*> touches; // collisions before the ball drops through
        std::vector<double> contactDraw;
        Log atBasket, atGround;
        double cash;
    };
    // The factor for a draw of 0.0 after a touch. It starts as a float because 0.92f is not quite
    // 0.92, and the exact cash comparison would fail with the plain double.
    const double low = static_cast<double>(0.92f);
    // Touching rim and board still takes a single draw and lowers the pay once: 100 becomes about
    // 92, and a critical basket pays three times that, about 276.
    const Case cases[] = {
        {"swish", false, {}, {}, {"Basket 7"}, {"HoopBackboardNotHit 7"}, 100},
        {"off the rim", false, {"Hoop"}, {0.0}, {"Basket 7"}, {"HoopBackboardHit 7"}, low * 100},
        {"critical off the board", true, {"backboard"}, {0.0}, {"Basket 7", "CriticalBasket"}, {"HoopBackboardHit 7"},
         low * 100 * 3},
        {"rim and board", false, {"Hoop", "BackBoard"}, {0.0}, {"Basket 7"}, {"HoopBackboardHit 7"}, low * 100},
    };
    for (const Case& c : cases) {
        World world;
        ShootBasketIncome_Active& driver = world.Start();
        balls::BallReports reports;
        Ball& ball = Landed(world, driver, c.critical);
        for (const char* tag : c.touches) {
            ball.OnCollisionWithTag(tag);
            // Each touch needs its own tick, as only one collision counts per tick.
            world.ballsManager.Tick(0.02f);
        }
        // A touch alone reports nothing; it is kept until the ground decides the outcome.
        EXPECT_EQ(reports.Take(), Log{}) << c.name;
        for (double d : c.contactDraw) world.draws.Push({d});
        ball.OnTriggerWithTag("Basket");
        world.ballsManager.Tick(0.02f);
        EXPECT_EQ(reports.Take(), c.atBasket) << c.name;
        EXPECT_DOUBLE_EQ(world.Cash(), c.cash) << c.name;
        EXPECT_EQ(world.Xp(), c.critical ? 2 : 1) << c.name;

        ball.OnCollisionWithTag("Ground");
        world.ballsManager.Tick(0.02f);
        EXPECT_EQ(reports.Take(), c.atGround) << c.name;
        ball.OnTriggerWithTag("Basket"); // dropping through again changes nothing
        world.ballsManager.Tick(0.02f);
        // A second tick gives a late or repeated report the chance to show itself.
        world.ballsManager.Tick(0.02f);
        EXPECT_EQ(reports.Take(), Log{}) << c.name;
        EXPECT_DOUBLE_EQ(world.Cash(), c.cash) << c.name;
    }
}

TEST(BallReportTest, AMissIsReportedWithItsRimOutcomeInTheTickAfterTheGround) {
    struct Case {
        const char* name;
        std::vector<const char*> touches;
        Log atGround;
    };
    const Case cases[] = {
        {"air ball", {}, {"MissedBasket 7", "HoopBackboardNotHit 7"}},
        {"brick", {"Hoop"}, {"MissedBasket 7", "HoopBackboardHit 7"}},
        {"off the board", {"BackBoard"}, {"MissedBasket 7", "HoopBackboardHit 7"}},
    };
    for (const Case& c : cases) {
        World world;
        ShootBasketIncome_Active& driver = world.Start();
        balls::BallReports reports;
        Ball& ball = Landed(world, driver);
        for (const char* tag : c.touches) {
            ball.OnCollisionWithTag(tag);
            world.ballsManager.Tick(0.02f);
        }
        ball.OnCollisionWithTag("Ground");
        EXPECT_EQ(reports.Take(), Log{}) << c.name; // contacts are reported by the tick
        world.ballsManager.Tick(0.02f);
        // Compared as a whole list, so the miss has to come before the rim outcome and neither may
        // appear twice.
        EXPECT_EQ(reports.Take(), c.atGround) << c.name;
        ball.OnCollisionWithTag("Hoop"); // bounces after the ground count for nothing
        world.ballsManager.Tick(0.02f);
        EXPECT_EQ(reports.Take(), Log{}) << c.name;
        EXPECT_EQ(world.Cash(), 0) << c.name;
    }
}

TEST(BallReportTest, CollisionTagsMatchInAnyCaseButTheBasketNeedsItsExactTag) {
    struct Case {
        const char* name;
        bool trigger;
        const char* tag;
        Log reports; // after the contact and then a ground contact
    };
    const Log miss{"MissedBasket 7", "HoopBackboardNotHit 7"};
    const Log brick{"MissedBasket 7", "HoopBackboardHit 7"};
    // Collisions and triggers are separate paths: a collider tagged Basket scores nothing, and a
    // trigger in the wrong case leaves the ball a plain miss.
    const Case cases[] = {
        {"ground in lower case", false, "ground", miss},
        {"ground in capitals", false, "GROUND", miss},
        {"hoop in capitals", false, "HOOP", brick},
        {"backboard in lower case", false, "backboard", brick},
        {"backboard split differently", false, "Backboard", brick},
        {"a collider tagged Basket", false, "Basket", miss},
        {"an untagged collider", false, "Untagged", miss},
        {"the basket trigger", true, "Basket", {"Basket 7", "HoopBackboardNotHit 7"}},
        {"a basket trigger in lower case", true, "basket", miss},
        {"a basket trigger in capitals", true, "BASKET", miss},
    };
    for (const Case& c : cases) {
        World world;
        ShootBasketIncome_Active& driver = world.Start();
        balls::BallReports reports;
        Ball& ball = Landed(world, driver);
        if (c.trigger)
            ball.OnTriggerWithTag(c.tag);
        else
            ball.OnCollisionWithTag(c.tag);
        // Without a tick here the ground contact would share one with the contact before it and be
        // dropped. In the two ground cases the ball has landed by now, and the second landing must
        // add nothing.
        world.ballsManager.Tick(0.02f);
        ball.OnCollisionWithTag("Ground");
        world.ballsManager.Tick(0.02f);
        EXPECT_EQ(reports.Take(), c.reports) << c.name;
    }
}

TEST(BallReportTest, OneCollisionCountsPerTickAndNoneDuringTheFlight) {
    World world;
    ShootBasketIncome_Active& driver = world.Start();
    balls::BallReports reports;

    Ball* flying = world.ballsManager.InstantiateBall(driver, {}, false, false, false);
    world.draws.Push({0.5});
    flying->Throw(7);
    // Contacts during the flight must be dropped, not stored; a stored one would show up in the
    // ticks after the hand-over.
    flying->OnCollisionWithTag("Ground");
    flying->OnTriggerWithTag("Basket");
    world.ballsManager.Tick(flying->FlightTime());
    world.ballsManager.Tick(0.02f); // handed over: nothing was touched on the way
    world.ballsManager.Tick(0.02f);
    EXPECT_EQ(reports.Take(), Log{});

    flying->OnCollisionWithTag("Hoop");
    // Were this contact counted too, the miss would already be in the log after the next tick.
    flying->OnCollisionWithTag("Ground"); // the same physics step: only the first contact counts
    world.ballsManager.Tick(0.02f);
    EXPECT_EQ(reports.Take(), Log{});
    flying->OnCollisionWithTag("Ground");
    world.ballsManager.Tick(0.02f);
    // The hit shows that the Hoop contact of the earlier tick was remembered, though it reported
    // nothing then.
    EXPECT_EQ(reports.Take(), (Log{"MissedBasket 7", "HoopBackboardHit 7"}));
}

TEST(BallReportTest, ALandedBallGoesBackASecondLaterUnlessItWasClearedAndTakenAgain) {
    World world;
    ShootBasketIncome_Active& driver = world.Start();
    balls::BallPools& pools = world.ballCourt.pools;

    Ball& ball = Landed(world, driver);
    BallTrail& trail = *ball.gameObject().GetComponent<BallTrail>();
    trail.time = 10; // points outlive the test, so only the return to the pool clears them
    trail.emitting = true;
    world.loop.RunFrame(0.02f);
    EXPECT_EQ(trail.Points().size(), 1u);
    const auto& body = *ball.gameObject().GetComponent<balls::FakeBallBody>();
    // The fake body switches this on together with its physics, so the change below comes from the
    // ground contact alone.
    EXPECT_TRUE(body.continuous);
    ball.OnCollisionWithTag("Ground");
    EXPECT_TRUE(world.ballCourt.hoopManager.CapsuleColliders().empty()); // off the net at once
    EXPECT_FALSE(body.continuous) << "its bounces on the floor need no sweeps";
    // 0.6 seconds after the ground the ball is still out; the second frame makes it 1.2 and passes
    // the one-second wait.
    world.loop.RunFrame(0.6f);
    EXPECT_EQ(pools.Out().size(), 1u);
    world.loop.RunFrame(0.6f);
    EXPECT_TRUE(pools.Out().empty());
    EXPECT_TRUE(trail.Points().empty());
    world.ballsManager.Tick(0.02f);
    EXPECT_EQ(world.ballsManager.LiveBallCount(), 0u);

    // Landed, then cleared at once by a dunk and thrown again: the old second must not take it back.
    Ball& again = Landed(world, driver);
    ASSERT_EQ(&again, &ball);
    again.OnCollisionWithTag("Ground");
    world.loop.RunFrame(0.5f);
    UIEventManager::StartDunk();
    Ball& reused = Landed(world, driver);
    ASSERT_EQ(&reused, &ball);
    // With the 0.5 seconds before the dunk, this frame reaches 1.1 and passes the end of the old
    // wait. The ball has not touched the ground since its new throw, so nothing may take it back.
    world.loop.RunFrame(0.6f);
    world.loop.RunFrame(0.6f);
    EXPECT_EQ(pools.Out(), std::vector<std::string>{"Ball Faded"});
    EXPECT_EQ(world.ballsManager.LiveBallCount(), 1u);
}

TEST(BallReportTest, AThrowFromTheFiguresAnimationThatScoresCreditsItsShooter) {
    World world;
    world.Start();
    balls::BallReports reports;
    // The draws are used up in this order, so a change in what a throw asks for, or when, has to
    // be matched here.
    world.draws.Push({0.9, 0.0, 0.0, 0.5}); // not critical, no miss, the spin
    world.animationEvents.OnThrowBall();
    Ball* ball = world.figure.ShootBasketIncomeActive()->LastBall();
    ASSERT_NE(ball, nullptr);
    // 100 frames make about 1.67 seconds, more than the flight of about 1.33, so the ball has been
    // handed over well before the loop ends.
    for (int frame = 0; frame < 100; ++frame) world.ballsManager.Tick(1.0f / 60);
    EXPECT_EQ(ball->gameObject().WorldPosition(), balls::BallCourt::Target);
    ball->OnTriggerWithTag("Basket");
    world.ballsManager.Tick(1.0f / 60);
    EXPECT_EQ(world.Cash(), 100);
    EXPECT_EQ(world.Xp(), 1);
    EXPECT_EQ(reports.Take(), Log{"Basket 7"});
}

TEST(BallReportTest, ABallWhoseFigureLeftStillReportsButCreditsNobody) {
    World world;
    ShootBasketIncome_Active& driver = world.Start();
    balls::BallReports reports;
    Ball& ball = Landed(world, driver);
    // The report needs only the id the ball was given at its throw, while the cash needs a shooter
    // that still exists. The figure must therefore be gone before the basket is counted.
    world.scene.DestroyImmediate(world.figureObject); // the player was taken off the court mid-flight
    ball.OnTriggerWithTag("Basket");
    world.ballsManager.Tick(0.02f);
    EXPECT_EQ(reports.Take(), Log{"Basket 7"});
    EXPECT_EQ(world.Cash(), 0);
}

} // namespace
