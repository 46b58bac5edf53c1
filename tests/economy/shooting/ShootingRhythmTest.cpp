#include "tests/court/shooting/ShootingWorld.h"

#include <gtest/gtest.h>

namespace {

using shooting::RecordingSounds;
using shooting::World;

// A player on the shown court that the user does not control shoots by its rhythm: the check runs
// every 0.5 s of accumulated frame time, and only a check can start a shot.
TEST(ShootingRhythmTest, FastShooterShootsAtTheFirstCheckPastItsSpeedWithScaledAnimation) {
    World world;
    world.card.boostedStatValues.speed.SetValue(0.9f);
    // u = -0.5: both timers start at 0.5, so the first check comes with the first frame.
    ShootBasketIncome_Active& driver = world.Start(0.0);
    world.animator.calls.clear();

    driver.Tick(0.25f); // check: waited 0.75 s < 0.9 s
    EXPECT_EQ(world.animator.Take(), "");
    driver.Tick(0.25f); // waited 1.0 s, but no check is due
    EXPECT_EQ(world.animator.Take(), "");
    driver.Tick(0.25f); // check: waited 1.25 s
    EXPECT_EQ(world.animator.Take(), "speed 1.205, set FastShoot");
    EXPECT_EQ(driver.ShootWaitingTime(), 0.0f);
}

TEST(ShootingRhythmTest, SlowShooterRequestsBounceIdlesThatOnlyIdleHonours) {
    World world;
    ShootBasketIncome_Active& driver = world.Start();
    world.animator.calls.clear();

    driver.Tick(0.5f); // check at 0.5 s of 2 s: a bounce idle is asked, but the figure is in no state yet
    EXPECT_EQ(world.animator.Take(), "");
    world.animationEvents.OnIdleStarted();
    driver.Tick(0.5f); // 1.0 s < 1.4 s, from Idle: honoured
    EXPECT_EQ(world.animator.Take(), "speed 1, set BounceIdle");
    driver.BounceIdle(); // still starting
    EXPECT_EQ(world.animator.Take(), "");
    world.animationEvents.OnBounceIdleStarted();
    driver.BounceIdle(); // not from BounceIdle itself
    EXPECT_EQ(world.animator.Take(), "");
    driver.Tick(0.5f); // 1.5 s: no request
    driver.Tick(0.5f); // 2.0 s: the plain shot, also from BounceIdle
    EXPECT_EQ(world.animator.Take(), "speed 1, set Shoot");
    EXPECT_EQ(driver.ShootWaitingTime(), 0.0f);
    world.animationEvents.OnShootStarted();
    driver.Tick(0.5f); // a bounce idle is asked again, but not honoured from Shoot
    EXPECT_EQ(world.animator.Take(), "");
}

TEST(ShootingRhythmTest, ThePlayerTheUserControlsNeverShootsByRhythm) {
    World world;
    world.card.boostedStatValues.speed.SetValue(0.9f);
    ShootBasketIncome_Active& driver = world.Start();
    world.Activate();
    world.animator.calls.clear();
    for (int i = 0; i < 20; ++i) driver.Tick(0.25f);
    EXPECT_EQ(world.animator.Take(), "");
    EXPECT_GE(driver.ShootWaitingTime(), 5.0f);
}

TEST(ShootingRhythmTest, ShotRequestsAreRefusedWhileAShotIsUnderWayOrThePlayerIsTired) {
    struct Case {
        const char* name;
        void (*prepare)(World&, ShootBasketIncome_Active&);
    };
    const Case cases[] = {
        {"shot starting", [](World&, ShootBasketIncome_Active& d) { d.Shoot(); }},
        {"fast shot starting", [](World&, ShootBasketIncome_Active& d) { d.FastShoot(1.5f); }},
        {"shooting", [](World& w, ShootBasketIncome_Active&) { w.animationEvents.OnShootStarted(); }},
        {"fast shooting", [](World& w, ShootBasketIncome_Active&) { w.animationEvents.OnFastShootStarted(); }},
        {"throwing", [](World& w, ShootBasketIncome_Active&) {
             w.draws.Push({0.9, 0.5, 0.5, 0.5});
             w.animationEvents.OnThrowBall();
         }},
        {"tired", [](World& w, ShootBasketIncome_Active&) { w.animationEvents.OnTiredIdleStarted(); }},
    };
    for (const Case& c : cases) {
        World world;
        ShootBasketIncome_Active& driver = world.Start();
        c.prepare(world, driver);
        world.animator.calls.clear();
        driver.Shoot();
        driver.FastShoot(1.5f);
        EXPECT_EQ(world.animator.Take(), "") << c.name;
    }
}

TEST(ShootingStaminaTest, EmptyStaminaTiresThePlayerAndARefillBreaksOut) {
    World world;
    RecordingSounds sounds;
    ShootBasketIncome_Active& driver = world.Start();
    world.Activate();
    world.animationEvents.OnIdleStarted();
    world.animator.calls.clear();

    world.card.stamina.SetValue(9.9f);
    driver.Tick(0.1f);
    EXPECT_EQ(world.animator.Take(), "speed 1, set TiredIdle");
    // The user's own player sighs.
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0], "sound 87 at 2,0,3");
    driver.Tick(0.1f);
    EXPECT_EQ(world.animator.Take(), ""); // asked once
    world.animationEvents.OnTiredIdleStarted();
    EXPECT_TRUE(world.card.IsTired);
    EXPECT_EQ(world.animator.Take(), "speed 1, reset TiredIdle");

    world.card.stamina.SetValue(30);
    driver.Tick(0.1f); // no longer low: back to idle
    EXPECT_EQ(world.animator.Take(), "speed 1, set Idle");
    world.card.stamina.SetValue(99);
    driver.Tick(0.1f); // nearly full while still tired: break out of the tired idle
    EXPECT_EQ(world.animator.Take(), "set BreakTiredIdle");
    world.animationEvents.OnIdleStarted();
    EXPECT_FALSE(world.card.IsTired);
}

TEST(ShootingStaminaTest, APlayerTheUserDoesNotControlTiresSilently) {
    World world;
    RecordingSounds sounds;
    ShootBasketIncome_Active& driver = world.Start();
    world.card.stamina.SetValue(5);
    driver.Tick(0.1f);
    EXPECT_EQ(world.animator.Take(), "speed 1, set TiredIdle");
    EXPECT_TRUE(sounds.played.empty());
}

TEST(ShootingTapTest, ATapCountsForTheFigureAndStartsAFastShotBySpeed) {
    World world;
    world.Start();
    world.Activate();
    world.animator.calls.clear();
    UIEventManager::TappedOnScreen();
    EXPECT_EQ(world.figure.TappingTimer(), 1.0f);
    EXPECT_EQ(world.animator.Take(), "speed 1.55, set FastShoot"); // 1.75 - 0.1 x 2 s
}

TEST(ShootingTapTest, TapsDoNothingForATiredOrExhaustedOrUncontrolledPlayer) {
    struct Case {
        const char* name;
        bool activate;
        bool tiredIdle;
        float stamina;
    };
    const Case cases[] = {
        {"tired idle", true, true, 50},
        {"stamina below 10 %", true, false, 9.9f},
        {"not the user's player", false, false, 50},
    };
    for (const Case& c : cases) {
        World world;
        world.Start();
        if (c.activate) world.Activate();
        if (c.tiredIdle) world.animationEvents.OnTiredIdleStarted();
        world.card.stamina.SetValue(c.stamina);
        world.animator.calls.clear();
        UIEventManager::TappedOnScreen();
        EXPECT_EQ(world.figure.TappingTimer(), 0.0f) << c.name;
        EXPECT_EQ(world.animator.Take(), "") << c.name;
    }
    World world;
    world.Start();
    world.Activate();
    world.card.stamina.SetValue(10); // exactly 10 % is not empty
    UIEventManager::TappedOnScreen();
    EXPECT_EQ(world.figure.TappingTimer(), 1.0f);
}

TEST(ShootingTapTest, AGoneFigureNoLongerHearsTaps) {
    World world;
    world.Start();
    world.Activate();
    world.scene.DestroyImmediate(world.figureObject);
    UIEventManager::TappedOnScreen(); // must not reach the destroyed figure
    EXPECT_EQ(UIEventManager::OnTappedOnScreen.SubscriberCount(), 0u);
}

TEST(ShootingActivePlayerTest, TheActiveSlotDecidesWhoTheUserControls) {
    World world;
    world.activeSlot = &world.slot; // already the active slot when the figure starts
    std::vector<Card_Player_SO*> changes;
    EventManager::OnActivePlayerChanged.Subscribe(&changes, [&](Card_Player_SO* p) { changes.push_back(p); });
    ShootBasketIncome_Active& driver = world.Start();
    EXPECT_TRUE(driver.IsActivePlayer());
    EXPECT_EQ(world.playersManager.ActivePlayer, &world.card);
    EXPECT_TRUE(world.figure.IsActivePlayer());

    Slot_SO other;
    EventManager::ActiveSlotSwitched(&other);
    EXPECT_FALSE(driver.IsActivePlayer());
    EventManager::AssignCharacterToSlotCompleted(3, world.card.id, false);
    EXPECT_TRUE(driver.IsActivePlayer());
    EventManager::OnActivePlayerChanged.Unsubscribe(&changes);
    EXPECT_EQ(changes, std::vector<Card_Player_SO*>{&world.card});
}

TEST(ShootingActivePlayerTest, ThisPlayersBoosterEndClearsTheBreakOutTrigger) {
    World world;
    world.Start();
    world.animator.calls.clear();
    Card_Player_SO other;
    EventManager::PlayerBoosterEnded(&other);
    EXPECT_EQ(world.animator.Take(), "");
    EventManager::PlayerBoosterEnded(&world.card);
    EXPECT_EQ(world.animator.Take(), "reset BreakTiredIdle");
}

} // namespace
