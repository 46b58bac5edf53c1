/*
 * Throws balls in a scripted world and checks their path from the hand to the hand-over to
 * physics, what a pooled ball may keep from one throw to the next, and whose critical shots are
 * heard. The tests take a driver from a started World, throw through Throw and move time on by
 * ticking the balls manager. A ball needs a tick beyond its flight time before its body takes
 * over, so basket contacts are given only after such a tick. Results are read from the fake body,
 * the recorded sounds and the reports.
 */
#include "tests/court/shooting/ShootingWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using balls::BallCourt;
using shooting::World;

constexpr engine::Vector3 kHand{2, 0, 3}; // where the world's figure holds its ball
constexpr engine::Vector3 kGravity{0, -9.81f, 0};
constexpr float kRegularFlight = 2.0f / 1.5f;

// Compares axis by axis, so a failure shows which coordinate is off and in which case. Spin checks
// pass a wider tolerance because their values run to over a hundred.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const std::string& name, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << name;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << name;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << name;
}

// Takes a ball from the manager and throws it under the world's card id. The draw has to be queued
// before the throw, which uses it for the spin; 0.0 gives the slowest one.
Ball& Throw(World& world, ShootBasketIncome_Active& driver, engine::Vector3 error, bool critical = false,
            bool isShort = false, bool isLong = false, double spin = 0.5) {
    Ball* ball = world.ballsManager.InstantiateBall(driver, error, critical, isShort, isLong);
    EXPECT_NE(ball, nullptr);
    world.draws.Push({spin});
    ball->Throw(world.card.id);
    return *ball;
}

TEST(BallFlightTest, EveryKindOfShotArrivesExactlyAtItsAimPointAtTheFlightTime) {
    struct Case {
        const char* name;
        engine::Vector3 error;
        bool critical, isShort, isLong;
        engine::Vector3 aim;
    };
    const engine::Vector3 error{0.5f, 0, -0.4f};
    // Only the plain shot adds its error to the target, giving (1.5, 3.3, -0.4). For short and
    // long shots the error field is itself the point to reach.
    const Case cases[] = {
        {"critical ignores the error", error, true, false, false, BallCourt::Target},
        {"plain shot lands off by the error", error, false, false, false, BallCourt::Target + error},
        {"short shot goes to its error point", {4, 1, 2}, false, true, false, {4, 1, 2}},
        {"long shot goes to its error point", {-1, 3.3f, 0.5f}, false, false, true, {-1, 3.3f, 0.5f}},
        {"straight up has no horizontal speed", {2, 5, 3}, false, true, false, {2, 5, 3}},
    };
    for (const Case& c : cases) {
        World world;
        ShootBasketIncome_Active& driver = world.Start();
        Ball& ball = Throw(world, driver, c.error, c.critical, c.isShort, c.isLong);
        EXPECT_FLOAT_EQ(ball.FlightTime(), kRegularFlight) << c.name;
        ExpectNear(ball.TargetPosition(), c.aim, c.name);
        const float t = ball.FlightTime();

        // Uneven frames that add up to the flight time exactly: the arc is closed-form, so the ball
        // is at the aim point whatever the frame rate, still flying.
        world.ballsManager.Tick(t * 0.25f);
        ExpectNear(ball.Position(), kHand + ball.InitialVelocity() * (t * 0.25f) + kGravity * (t * t / 32), c.name);
        // A quarter, a quarter and a half of t add up without rounding in binary floating point,
        // so the ball stands exactly on its flight time and not a hair past it.
        world.ballsManager.Tick(t * 0.25f);
        world.ballsManager.Tick(t * 0.5f);
        EXPECT_TRUE(ball.IsFlying()) << c.name;
        ExpectNear(ball.Position(), c.aim, c.name);
        ExpectNear(ball.gameObject().WorldPosition(), c.aim, c.name);

        // The next frame hands it to physics at the aim point with its arrival velocity.
        world.ballsManager.Tick(0.02f);
        EXPECT_FALSE(ball.IsFlying()) << c.name;
        // Compared exactly, unlike the arc: the hand-over has to put the ball on the aim point
        // itself, although this frame ran 0.02 seconds past the arrival.
        EXPECT_EQ(ball.gameObject().WorldPosition(), c.aim) << c.name;
        const auto& body = *ball.gameObject().GetComponent<balls::FakeBallBody>();
        EXPECT_TRUE(body.physics) << c.name;
        // The speed is that of the arrival at t; the 0.02 seconds beyond it add no gravity.
        ExpectNear(body.velocity, ball.InitialVelocity() + kGravity * t, c.name);
        // Matters for the straight-up case, where hand and aim share x 2 and z 3, so the
        // horizontal direction has no length to divide by.
        EXPECT_FALSE(std::isnan(body.velocity.x) || std::isnan(body.velocity.z)) << c.name;
    }
}

TEST(BallFlightTest, AnOrdinaryBallSpinsAboutItsSideAndPhysicsGetsTheAngleItTurned) {
    World world;
    ShootBasketIncome_Active& driver = world.Start();
    Ball& ball = Throw(world, driver, {}, false, false, false, 0.0); // the slowest spin, 100 degrees a second
    const engine::Vector3 spin = ball.AngularVelocity();
    EXPECT_NEAR(spin.Length(), 100, 1e-3f);
    EXPECT_NEAR(spin.y, 0, 1e-4f); // a level axis ...
    const engine::Vector3 towardsHoop = BallCourt::Target - kHand;
    EXPECT_NEAR(engine::Vector3::Dot(spin, {towardsHoop.x, 0, towardsHoop.z}), 0, 1e-3f); // ... across the flight
    world.ballsManager.Tick(ball.FlightTime());
    // This frame passes the flight time and hands the ball over. All of its 0.25 seconds count
    // towards the turned angle, about 100 * (1.333 + 0.25) = 158.3, whereas the velocity stops at
    // the flight time.
    world.ballsManager.Tick(0.25f);
    // Handed over as the spin times the time flown.
    ExpectNear(ball.gameObject().GetComponent<balls::FakeBallBody>()->angularVelocity,
               spin * (ball.FlightTime() + 0.25f), "hand-over spin", 1e-3f);

    // A critical ball does not tumble: it keeps its face along +X and arrives without spin.
    Ball& critical = Throw(world, driver, {}, true);
    world.ballsManager.Tick(0.3f);
    ExpectNear(critical.gameObject().localRotation * engine::Vector3{0, 0, 1}, {1, 0, 0}, "critical facing");
    world.ballsManager.Tick(critical.FlightTime());
    ExpectNear(critical.gameObject().GetComponent<balls::FakeBallBody>()->angularVelocity, {}, "critical spin");
}

TEST(BallFlightTest, APooledBallTakesTheKindOfItsNextThrow) {
    World world;
    ShootBasketIncome_Active& driver = world.Start();
    // Critical sounds are played only for the activated player, so without this the list checked
    // below would stay empty.
    world.Activate();
    balls::BallReports reports;
    engine::GameObject& freeStyleObject = world.scene.CreateGameObject("freestyle player");
    freeStyleObject.localPosition = {0, 1, 0};
    balls::FakeFreeStyle& freeStyle = freeStyleObject.AddComponent<balls::FakeFreeStyle>();
    auto& sounds = world.ballCourt.sounds.played;

    Ball& critical = Throw(world, driver, {}, true);
    engine::GameObject& glow = *critical.critBallGlow.Get();
    EXPECT_TRUE(glow.activeSelf());
    EXPECT_EQ(sounds, (std::vector<std::string>{"82 at 2,0,3", "83 at 2,0,3"}));
    world.ballsManager.DespawnBalls();

    // The same ball for the freestyle: no critical look, no shooter, the short freestyle flight.
    Ball* freeBall = world.ballsManager.InstantiateBall(freeStyle, {0.3f, 0, 0.4f});
    // The same address shows that the pool handed the used ball out again; on a fresh ball the
    // checks for leftovers would prove nothing.
    ASSERT_EQ(freeBall, &critical);
    world.draws.Push({0.5});
    freeBall->Throw(-1);
    EXPECT_TRUE(freeBall->IsFreeStyle());
    EXPECT_FALSE(freeBall->IsCritical() || glow.activeSelf());
    EXPECT_NEAR(freeBall->FlightTime(), 1.25f / 1.5f, 1e-6f);
    ExpectNear(freeBall->TargetPosition(), BallCourt::Target + engine::Vector3{0.3f, 0, 0.4f}, "freestyle aim");
    world.ballsManager.Tick(freeBall->FlightTime());
    ExpectNear(freeBall->Position(), freeBall->TargetPosition(), "freestyle arrival");
    world.ballsManager.Tick(0.02f);
    freeBall->OnTriggerWithTag("Basket");
    world.ballsManager.Tick(0.02f);
    EXPECT_EQ(freeStyle.baskets, 1);
    EXPECT_EQ(world.Cash(), 0);
    EXPECT_EQ(reports.Take(), std::vector<std::string>{"Basket -1"});
    // Still the two sounds of the critical throw above, since the list is not emptied between
    // throws.
    EXPECT_EQ(sounds.size(), 2u); // no critical score sounds
    world.ballsManager.DespawnBalls();

    // And back to the court player: a regular flight, and the basket is the shooter's.
    Ball& regular = Throw(world, driver, {});
    ASSERT_EQ(&regular, &critical);
    EXPECT_FALSE(regular.IsFreeStyle() || regular.IsCritical());
    EXPECT_FLOAT_EQ(regular.FlightTime(), kRegularFlight);
    world.ballsManager.Tick(regular.FlightTime());
    world.ballsManager.Tick(0.02f);
    regular.OnTriggerWithTag("Basket");
    world.ballsManager.Tick(0.02f);
    EXPECT_EQ(freeStyle.baskets, 1);
    EXPECT_EQ(world.Cash(), 100);
    EXPECT_EQ(reports.Take(), std::vector<std::string>{"Basket 7"});
    // Counts instances over both templates, so one means that all three throws shared a single
    // object.
    EXPECT_EQ(world.ballCourt.pools.built, 1);
}

TEST(BallFlightTest, CriticalSoundsPlayOnlyForTheUsersBalls) {
    World world;
    ShootBasketIncome_Active& driver = world.Start();
    auto& sounds = world.ballCourt.sounds;

    Ball& other = Throw(world, driver, {}, true); // not the user's player yet
    // One tick longer than the flight is enough to hand the ball over, so the basket contact that
    // follows is counted.
    world.ballsManager.Tick(other.FlightTime() + 0.01f);
    other.OnTriggerWithTag("Basket");
    world.ballsManager.Tick(0.02f);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_TRUE(sounds.flightPath.empty());

    world.Activate();
    Ball& mine = Throw(world, driver, {}, true);
    world.ballsManager.Tick(0.5f);
    // One tick in the air moves the sound once. The recorder keeps only moves of the sound started
    // last, so a move of the earlier one would leave this list empty.
    ASSERT_EQ(sounds.flightPath.size(), 1u);
    EXPECT_EQ(sounds.flightPath[0], mine.Position()); // the flight sound travels with the ball
    world.ballsManager.Tick(mine.FlightTime());
    mine.OnTriggerWithTag("Basket");
    world.ballsManager.Tick(0.02f);
    const std::string at = balls::At(BallCourt::Target);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"82 at 2,0,3", "83 at 2,0,3", "84 at " + at, "85 at " + at}));
}

} // namespace
