/*
 * Checks what a basket pays, with the random draws scripted so that amounts are exact. On court,
 * OnBasket credits money and experience straight away; off screen, Tick accumulates time, pays for
 * the shots that fall due and refills stamina. Draws are pushed before the call that consumes
 * them, and a script with nothing remaining shows that each expected draw was made.
 */
#include "economy/shooting/ShootBasketIncome_Inactive.h"
#include "tests/court/shooting/ShootingWorld.h"

#include <gtest/gtest.h>

namespace {

using shooting::World;

// Booster money multiplier 1.5 on 100 per shot: a clean basket is worth 150, critical 450 (x 3).
TEST(BasketIncomeTest, ABasketCreditsMoneyPerShotTimesBoosterWithContactAndCriticalFactors) {
    struct Case {
        const char* name;
        bool critical, hoop, backboard;
        std::vector<double> draws; // the contact factor's unit draw, when one is made
        double cash;
        double xp;
    };
    // Widened from float because 0.92f is not the same number as the double 0.92, and the cash is
    // compared as doubles.
    const double f0 = static_cast<double>(0.92f), f1 = static_cast<double>(0.95f);
    // A draw of 0.5 lands midway, at about 0.935, so the critical case pays about 0.935 x 150 x 3
    // = 420.75.
    const double fMid = static_cast<double>(std::lerp(0.92f, 0.95f, 0.5f));
    const Case cases[] = {
        {"clean", false, false, false, {}, 150, 1},
        {"clean critical", true, false, false, {}, 450, 2},
        {"rim, lowest factor", false, true, false, {0.0}, f0 * 150, 1},
        {"backboard, highest factor", false, false, true, {1.0}, f1 * 150, 1},
        {"rim and backboard critical", true, true, true, {0.5}, fMid * 150 * 3, 2},
    };
    for (const Case& c : cases) {
        World world;
        world.globals.boosterMoneyMultiplier.SetValue(1.5f);
        ShootBasketIncome_Active& driver = world.Start();
        // Rim and backboard together still take one draw: the two contacts share a factor instead
        // of multiplying two.
        for (double d : c.draws) world.draws.Push({d});
        driver.OnBasket(c.critical, c.hoop, c.backboard);
        EXPECT_DOUBLE_EQ(world.Cash(), c.cash) << c.name;
        EXPECT_EQ(world.Xp(), c.xp) << c.name;
        EXPECT_EQ(world.draws.script.Remaining(), 0u) << c.name;
    }
}

TEST(BasketIncomeTest, AContactBasketEarnsBetween92And95PercentOfACleanOne) {
    World world;
    ShootBasketIncome_Active& driver = world.Start();
    double total = 0;
    for (double u : {0.0, 0.13, 0.5, 0.77, 1.0}) {
        world.draws.Push({u});
        driver.OnBasket(false, true, false);
        // Cash accumulates over the loop, so each basket's pay is the difference from the last
        // total.
        const double earned = world.Cash() - total;
        total = world.Cash();
        EXPECT_GE(earned, 100 * static_cast<double>(0.92f)) << u;
        EXPECT_LE(earned, 100 * static_cast<double>(0.95f)) << u;
    }
}

TEST(BasketIncomeTest, TheUsersBasketShowsItsAmountWithAFreshContactDraw) {
    World world;
    shooting::FakePools pools(world.scene);
    engine::GameObject& point = world.scene.CreateGameObject("money point");
    engine::GameObject& textTemplate = world.scene.CreateGameObject("Money Text");
    textTemplate.AddComponent<MoneyText>();
    world.moneyTextManager.moneyText = &textTemplate;
    world.moneyTextManager.spawnPosition = &point;
    world.card.boostedStatValues.moneyPerShot.SetValue(200);
    ShootBasketIncome_Active& driver = world.Start();

    world.draws.Push({0.0});
    driver.OnBasket(false, true, false); // not the user's player: no text, no second draw
    EXPECT_TRUE(pools.spawned.empty());

    world.Activate();
    world.draws.Push({0.0, 1.0}); // 0.92 credited, 0.95 shown
    driver.OnBasket(false, true, false);
    // Both baskets are credited, the uncontrolled one too: 2 x 0.92 x 200 = 368. The text uses its
    // own draw, so it reads 0.95 x 200 = 190 where 184 was paid.
    EXPECT_DOUBLE_EQ(world.Cash(), 2 * static_cast<double>(0.92f) * 200);
    ASSERT_EQ(pools.spawned.size(), 1u);
    EXPECT_EQ(pools.spawned[0].instance->GetComponent<MoneyText>()->text, "190");
}

TEST(OffScreenIncomeTest, EveryDueShotIsAPlainBasketWithOneXp) {
    struct Case {
        float speed;
        int baskets; // in 10 s, checked every 0.5 s
    };
    // Speed is the seconds between shots, rounded up to the next check: 2.0 gives 5 baskets in 10
    // s, while 0.9 waits for the check at 1.0 s and gives 10, not 11.
    for (const Case c : {Case{2.0f, 5}, Case{0.9f, 10}}) {
        World world;
        world.card.boostedStatValues.speed.SetValue(c.speed);
        world.card.boostedStatValues.criticalChance.SetValue(1); // would always be critical on court
        world.draws.Push({0.5});
        ShootBasketIncome_Inactive driver(world.refs, world.card);
        for (int i = 0; i < 40; ++i) driver.Tick(0.25f);
        // No draw besides the rhythm offset: never critical, never a contact factor.
        EXPECT_EQ(world.draws.script.Remaining(), 0u);
        EXPECT_DOUBLE_EQ(world.Cash(), 100.0 * c.baskets) << c.speed;
        EXPECT_EQ(world.Xp(), c.baskets) << c.speed;
    }
}

TEST(OffScreenIncomeTest, StaminaRefillsAtFivePerSecondUpToFull) {
    World world;
    world.draws.Push({0.5});
    ShootBasketIncome_Inactive driver(world.refs, world.card);
    world.card.stamina.SetValue(20);
    // Eight ticks of 0.25 s make 2 s, so 20 + 2 x 5 = 30.
    for (int i = 0; i < 8; ++i) driver.Tick(0.25f);
    EXPECT_FLOAT_EQ(world.card.stamina.Value(), 30);
    world.card.stamina.SetValue(99);
    // Adds 1.25 to 99, which would be 100.25 without the cap.
    driver.Tick(0.25f);
    EXPECT_EQ(world.card.stamina.Value(), 100);
}

} // namespace
