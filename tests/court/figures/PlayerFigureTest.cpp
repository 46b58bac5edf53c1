/*
 * Drives one figure directly through taps and ticks and follows the tapping timer, the stamina,
 * the shot rhythm and the calls made on a recording animator. Each tap adds to the timer, ticks
 * run it down, and while tapping mode lasts the stamina drains instead of refilling, from the tick
 * after the mode is first noticed. Most tests share a fixture whose world is already started; the
 * last two build their own because they need it before that start.
 */
#include "tests/court/shooting/ShootingWorld.h"

#include <gtest/gtest.h>

namespace {

using shooting::World;

// Frames of 0.25 s: a refill step is 1.25, a drain step 1.25, a tired refill step 0.3125.
constexpr float kStep = 0.25f;

// GoogleTest makes a new fixture for each test, so timers and stamina never carry over. Ticks go
// straight to the figure, with no engine frame in between.
struct FigureTest : ::testing::Test {
    World world;
    void SetUp() override { world.Start(); }
    void Taps(int count) {
        for (int i = 0; i < count; ++i) world.figure.OnTapped();
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.figure.Tick(kStep);
    }
    float Stamina() const { return world.card.stamina.Value(); }
};

// One tap adds 1 to the timer and one tick takes 0.25 off. Two taps and a tick leave 1.75, another
// tap makes 2.75, and the next tick 2.5, so the mode stays off. Stamina moves by 1.25 a tick,
// which binary floats hold exactly; hence the plain equality checks.
TEST_F(FigureTest, TwoQuickTapsNeverDrainAndTheThirdStartsTappingModeFromTheNextTick) {
    world.card.stamina.SetValue(50);
    Taps(2);
    Ticks(1);
    EXPECT_FALSE(world.figure.IsOnTappingMode());
    EXPECT_EQ(Stamina(), 51.25f);
    Taps(1); // 1.75 + 1: not yet 3
    Ticks(1);
    EXPECT_FALSE(world.figure.IsOnTappingMode());
    EXPECT_EQ(Stamina(), 52.5f);

    // From 2.5 three taps would give 5.5, but the timer stops at 3. The mode is on at once, before
    // any tick.
    Taps(3); // the timer reaches its cap of 3
    EXPECT_EQ(world.figure.TappingTimer(), 3.0f);
    EXPECT_TRUE(world.figure.IsOnTappingMode());
    Ticks(1); // this tick still refills, and the stamina is used from now on
    EXPECT_EQ(Stamina(), 53.75f);
    EXPECT_TRUE(world.figure.IsStaminaUsing());
    Ticks(1);
    EXPECT_EQ(Stamina(), 52.5f);
}

TEST_F(FigureTest, TappingModeEndsWhenTheTimerHasRunDown) {
    world.card.stamina.SetValue(50);
    Taps(3);
    Ticks(11); // 2.75 s: 0.25 s left
    EXPECT_TRUE(world.figure.IsOnTappingMode());
    Ticks(1);
    EXPECT_FALSE(world.figure.IsOnTappingMode());
    EXPECT_FALSE(world.figure.IsStaminaUsing());
    EXPECT_EQ(world.figure.TappingTimer(), 0.0f);
    // Read afresh because only the step after the mode has ended is of interest here.
    const float before = Stamina();
    Ticks(1);
    EXPECT_EQ(Stamina(), before + 1.25f);
}

TEST_F(FigureTest, StaminaStaysWithin0And100) {
    world.card.stamina.SetValue(1);
    Taps(3);
    Ticks(3); // a refill to 2.25, then drain steps of 1.25: 1, then 0 and not below
    EXPECT_EQ(Stamina(), 0.0f);
    // Empty stamina ends the tapping mode; the refill starts again.
    EXPECT_FALSE(world.figure.IsOnTappingMode());
    // A full refill step would give 100.75; the value is cut to 100.
    world.card.stamina.SetValue(99.5f);
    Ticks(1);
    EXPECT_EQ(Stamina(), 100.0f);
    // The setter limits its argument on both sides as well, not just the steps made by ticks.
    world.figure.Stamina(-3);
    EXPECT_EQ(Stamina(), 0.0f);
    world.figure.Stamina(250);
    EXPECT_EQ(Stamina(), 100.0f);
}

TEST_F(FigureTest, LockedStaminaNeitherDrainsNorRefillsInTappingMode) {
    world.card.IsStaminaLocked = true;
    world.card.stamina.SetValue(40);
    Taps(3);
    // The lock holds only while stamina is being used. This first tick still refills, 40 to 41.25,
    // and the following ones leave the value alone.
    Ticks(1);
    EXPECT_EQ(Stamina(), 41.25f);
    Taps(3);
    Ticks(4);
    EXPECT_TRUE(world.figure.IsStaminaUsing());
    EXPECT_EQ(Stamina(), 41.25f);
}

TEST_F(FigureTest, ATiredPlayerRefillsSlowlyAndLeavesTappingModeAtOnce) {
    world.card.IsTired = true;
    world.card.stamina.SetValue(20);
    Taps(3);
    Ticks(1);
    // Three taps had filled the timer, yet a single tick clears it completely instead of taking
    // off 0.25.
    EXPECT_FALSE(world.figure.IsOnTappingMode());
    EXPECT_EQ(world.figure.TappingTimer(), 0.0f);
    Ticks(3);
    // All four ticks refill at the slow rate, the one that ended the mode included: 20 + 4 ×
    // 0.3125 = 21.25.
    EXPECT_FLOAT_EQ(Stamina(), 21.25f); // 1.25 per second
}

TEST_F(FigureTest, TheDunkFreezesEverythingAndTheFreestyleOnlyThePose) {
    world.card.stamina.SetValue(50);
    Taps(3);
    Ticks(1);
    ShootBasketIncome_Active& driver = *world.figure.ShootBasketIncomeActive();
    // Drops the calls recorded so far, so that the next `Take()` shows only what the dunk causes.
    world.animator.calls.clear();

    UIEventManager::StartDunk();
    EXPECT_EQ(world.animator.Take(), "disabled");
    const float stamina = Stamina(), timer = world.figure.TappingTimer(), waited = driver.ShootWaitingTime();
    // Two seconds of ticks, long enough to show any drain, timer loss or shot request that slipped
    // through.
    Ticks(8);
    EXPECT_EQ(Stamina(), stamina);
    EXPECT_EQ(world.figure.TappingTimer(), timer);
    EXPECT_EQ(driver.ShootWaitingTime(), waited);
    EXPECT_EQ(world.animator.Take(), ""); // no shot requested either
    EventManager::DunkAnimationFinished();
    EXPECT_EQ(world.animator.Take(), "enabled");
    Ticks(1);
    // Tapping mode was kept through the dunk, so the first tick afterwards drains again.
    EXPECT_EQ(Stamina(), stamina - 1.25f);

    UIEventManager::StartFreeStyle();
    EXPECT_EQ(world.animator.Take(), "disabled");
    Ticks(1);
    EXPECT_EQ(Stamina(), stamina - 2.5f);
    // One step comes from the tick after the dunk and one from the tick during the freestyle: the
    // rhythm runs on although the pose is frozen.
    EXPECT_EQ(driver.ShootWaitingTime(), waited + 2 * kStep);
    EventManager::FreeStyleAnimationFinished();
    EXPECT_EQ(world.animator.Take(), "enabled");
}

TEST_F(FigureTest, StaminaTestsUseTheirThresholds) {
    struct Case {
        float stamina;
        bool enough, low, empty;
    };
    // The three tests overlap on purpose: 5.5 is enough, low and empty all at once, while 5 is no
    // longer enough.
    for (const Case c : {Case{5, false, true, true}, Case{5.5f, true, true, true}, Case{10, true, true, false},
                         Case{25, true, false, false}}) {
        world.card.stamina.SetValue(c.stamina);
        EXPECT_EQ(world.figure.CheckStaminaIsEnough(), c.enough) << c.stamina;
        EXPECT_EQ(world.figure.CheckStaminaIsLow(), c.low) << c.stamina;
        EXPECT_EQ(world.figure.CheckStaminaIsEmpty(), c.empty) << c.stamina;
    }
    // A large rise since the last tick, as an energy drink gives.
    world.card.stamina.SetValue(10);
    // The tick sets the level that later rises are measured from. The two values after it lie on
    // either side of the limit: 62 is a large rise, 61 is not.
    Ticks(1);
    world.card.stamina.SetValue(62);
    EXPECT_TRUE(world.figure.CheckStaminaIsChangedLargely());
    world.card.stamina.SetValue(61);
    EXPECT_FALSE(world.figure.CheckStaminaIsChangedLargely());
}

TEST_F(FigureTest, AnimationEventsReachTheDriverAndSoundsPlayOnlyForTheUsersPlayer) {
    shooting::RecordingSounds sounds;
    // The handler returns true for a name it knows even when the sound is held back because this
    // is not the user's player.
    for (const char* name : {"OnGroundTouch", "OnGroundTouchBreath", "OnShootHandSound", "OnBallHitGroundFromAnimation"})
        EXPECT_TRUE(world.animationEvents.OnAnimationEvent(name));
    EXPECT_TRUE(sounds.played.empty());

    EventManager::ActivePlayerChanged(&world.card);
    for (const char* name : {"OnGroundTouch", "OnGroundTouchBreath", "OnShootHandSound", "OnBallHitGroundFromAnimation"})
        world.animationEvents.OnAnimationEvent(name);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"sound 16 at 2,0,3", "sound 17 at 2,0,3", "sound 18 at 2,0,3",
                                                        "ball ground at 2,0,3"}));
    Card_Player_SO other;
    EventManager::ActivePlayerChanged(&other);
    world.animationEvents.OnAnimationEvent("OnGroundTouch");
    // The list still holds the four sounds from before, so an unchanged size means that the last
    // touch was silent.
    EXPECT_EQ(sounds.played.size(), 4u);

    EXPECT_TRUE(world.animationEvents.OnAnimationEvent("OnFastShootStarted"));
    EXPECT_EQ(world.figure.ShootBasketIncomeActive()->AnimationState(), PlayerAnimationState::FastShoot);
    EXPECT_TRUE(world.animationEvents.OnAnimationEvent("OnIdleStarted"));
    EXPECT_EQ(world.figure.ShootBasketIncomeActive()->AnimationState(), PlayerAnimationState::Idle);
    // False marks a name the handler doesn't know.
    EXPECT_FALSE(world.animationEvents.OnAnimationEvent("OnDanceStarted"));
}

TEST(FigureStartTest, TheDriverIsMadeOnceWhenACourtHasAnnouncedItsReferences) {
    World world;
    world.announcedCourt = nullptr; // no court scene has started yet
    // Making a driver takes one random draw. Just one is scripted, and the check at the end shows
    // that it was used.
    world.draws.Push({0.5});
    world.figure.Init(world.card, world.refs);
    EXPECT_EQ(world.figure.ShootBasketIncomeActive(), nullptr);

    EventManager::SendMapReferenceManagerOnSceneLoaded(&world.mapReferenceManager);
    ShootBasketIncome_Active* driver = world.figure.ShootBasketIncomeActive();
    ASSERT_NE(driver, nullptr);
    // A second court announces itself; the figure must keep the driver it has, not make another
    // for the new court.
    engine::GameObject& otherCourt = world.scene.CreateGameObject("other court");
    EventManager::SendMapReferenceManagerOnSceneLoaded(&otherCourt.AddComponent<MapReferenceManager>());
    EXPECT_EQ(world.figure.ShootBasketIncomeActive(), driver);
    EXPECT_EQ(world.draws.script.Remaining(), 0u);
}

TEST(FigureAnimationTest, OnlyTheFastShotChangesThePlaybackSpeed) {
    World world;
    world.animation.GetAnimator();
    world.animation.TriggerFastShoot(1.4f);
    world.animation.TriggerBreakTiredIdle();
    world.animation.ResetTriggerBreakTiredIdle();
    world.animation.TriggerIdle();
    // Setting or resetting BreakTiredIdle leaves the speed at 1.4; it is TriggerIdle that puts it
    // back to 1 before setting its own trigger.
    EXPECT_EQ(world.animator.Take(), "speed 1.4, set FastShoot, set BreakTiredIdle, reset BreakTiredIdle, speed 1, set Idle");

    // A model without an animator: every operation does nothing.
    engine::GameObject& bare = world.scene.CreateGameObject("bare model");
    PlayerAnimationController& controller = bare.AddComponent<PlayerAnimationController>();
    controller.Init();
    controller.TriggerShoot();
    controller.PauseAnimator();
    EXPECT_EQ(controller.Animator(), nullptr);
    bare.localPosition = {4, 0, 1};
    // With no ball object assigned, the position of the model itself is the answer.
    EXPECT_EQ(controller.GetAnimatedBallPosition(), (engine::Vector3{4, 0, 1}));
    engine::GameObject& hand = world.scene.CreateGameObject("ball", &bare);
    hand.localPosition = {0, 1.5f, 0};
    controller.animatedBall = &hand;
    // The ball's world position counts, not its local one: the parent's (4, 0, 1) plus (0, 1.5,
    // 0).
    EXPECT_EQ(controller.GetAnimatedBallPosition(), (engine::Vector3{4, 1.5f, 1}));
}

} // namespace
