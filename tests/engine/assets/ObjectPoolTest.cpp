#include "ContentTestSupport.h"

#include "engine/core/Time.h"

namespace engine::testing {
namespace {

class PoolFixture : public ContentFixture {
protected:
    PoolManager pools{loop, scene, scenes.builder(), content};
};

TEST_F(PoolFixture, SpawnReusesReturnedInstancesWithEnableAndDisableNotices) {
    ObjectPool& pool = pools.PoolOf("Ball.json");
    EXPECT_EQ(&pools.PoolOf("Ball.json"), &pool);
    GameObject& first = pool.Spawn(nullptr, {0, 3, 0});
    GameObject& second = pool.Spawn(nullptr, {1, 3, 0});
    EXPECT_NE(&first, &second);
    EXPECT_EQ(pool.SpawnedCount(), 2u);
    EXPECT_TRUE(first.activeInHierarchy());
    EXPECT_EQ(first.GetComponent<Counter>()->enables, 1);

    EXPECT_TRUE(pools.Despawn(first));
    EXPECT_FALSE(first.activeInHierarchy());
    EXPECT_EQ(first.GetComponent<Counter>()->disables, 1);
    EXPECT_EQ(pool.FreeCount(), 1u);

    GameObject& parent = scene.CreateGameObject("Hand");
    GameObject& again = pool.Spawn(&parent, {0, 0.5f, 0});
    EXPECT_EQ(&again, &first) << "a returned instance is reused, not remade";
    EXPECT_EQ(again.parent(), &parent);
    EXPECT_EQ(again.WorldPosition(), (Vector3{0, 0.5f, 0}));
    EXPECT_EQ(again.GetComponent<Counter>()->enables, 2);
    EXPECT_EQ(pool.SpawnedCount(), 2u);

    GameObject& stranger = scene.CreateGameObject("Stranger");
    EXPECT_FALSE(pools.Despawn(stranger));
}

TEST_F(PoolFixture, DelayedDespawnRunsOnScaledTimeAndAnEarlierReturnCancelsIt) {
    ObjectPool& pool = pools.PoolOf("Ball");
    GameObject& ball = pool.Spawn(nullptr, {});
    pools.Despawn(ball, 1.0f);
    for (int i = 0; i < 50; ++i) Frame(); // 0.83 s
    EXPECT_TRUE(ball.activeInHierarchy());
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_FALSE(ball.activeInHierarchy());

    // Returned early and spawned again within the delay: the old timer must not take it back.
    GameObject& reused = pool.Spawn(nullptr, {});
    ASSERT_EQ(&reused, &ball);
    pools.Despawn(reused, 1.0f);
    pools.Despawn(reused);
    GameObject& third = pool.Spawn(nullptr, {});
    ASSERT_EQ(&third, &ball);
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_TRUE(third.activeInHierarchy());
    EXPECT_EQ(pool.SpawnedCount(), 1u);

    Time::SetTimeScale(0.5f); // slow motion stretches the delay
    pools.Despawn(third, 1.0f);
    for (int i = 0; i < 90; ++i) Frame(); // 1.5 s real, 0.75 s scaled
    EXPECT_TRUE(third.activeInHierarchy());
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_FALSE(third.activeInHierarchy());
    Time::SetTimeScale(1);
}

TEST_F(PoolFixture, PooledBallDropsUnderPhysicsEachTimeItIsSpawned) {
    ObjectPool& pool = pools.PoolOf("Ball");
    for (int round = 0; round < 2; ++round) {
        GameObject& ball = pool.Spawn(nullptr, {0, 3, 0});
        for (int i = 0; i < 30; ++i) Frame(); // half a second of fall
        EXPECT_NEAR(ball.WorldPosition().y, 3 - 0.5f * 9.81f * 0.25f, 0.15f) << "round " << round;
        pools.Despawn(ball);
    }
    EXPECT_EQ(pool.FreeCount(), 1u);
}

TEST_F(PoolFixture, UnknownTemplateIsRefused) { EXPECT_THROW(pools.PoolOf("Nothing"), AssetError); }

} // namespace
} // namespace engine::testing
