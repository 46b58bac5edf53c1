/*
 * Checks how money earned by a basket is shown on the court, and that a court scene hands over the
 * places needed for it. The manager first gets its templates and makes a pool for each; a court
 * then announces its text point and its backboard, and only after that does a basket spawn
 * anything. Fake pools record what was spawned, where and with which rotation, so the tests read
 * those records instead of a picture. Time moves only when a test runs frames. The last test
 * stands apart and covers the slot places a court sends out.
 */
#include "core/events/EventManager.h"
#include "court/ball/Backboard.h"
#include "court/scene/MapSlotPositionsHolder.h"
#include "court/moneytext/MoneyText.h"
#include "court/moneytext/MoneyTextManager.h"
#include "court/moneytext/MoneyTextSpawnPosition.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "tests/court/shooting/ShootingWorld.h"

#include <gtest/gtest.h>

namespace {

// The game scene's money texts with their five templates, a camera behind the court and a court
// scene with its money-text point at (1, 4, 0) and a backboard whose flash point is (1, 3.5, 0.5).
struct MoneyTextTest : ::testing::Test {
    engine::Scene scene;
    // The loop's clock stays at zero; what moves time on for the spawned objects is the frame
    // length passed to RunFrame.
    engine::Loop loop{scene, [] { return 0.0; }};
    shooting::FakePools pools{scene};
    MoneyTextManager& manager = scene.CreateGameObject("money texts").AddComponent<MoneyTextManager>();
    engine::GameObject& camera = scene.CreateGameObject("camera");
    engine::GameObject& court = scene.CreateGameObject("court");
    engine::GameObject& point = scene.CreateGameObject("money point", &court);

    // The templates have to be in place before Init, because that is where the pools are made from
    // them.
    void SetUp() override {
        manager.moneyText = &Template("Money Text", true);
        manager.moneyTextCritical = &Template("Money Text Critical", true);
        manager.moneyParticle = &Template("Money Particle", false);
        manager.moneyParticleCritical = &Template("Money Particle Critical", false);
        manager.backboardCriticalParticle = &Template("Backboard Particle", false);
        camera.SetTag("MainCamera");
        camera.localPosition = {0, 2, -10};
        point.localPosition = {1, 4, 0};
        manager.Init();
    }
    // Called by hand while the scene and the pools still exist; the fixture's members are
    // destroyed only after TearDown.
    void TearDown() override { manager.OnDisable(); }

    engine::GameObject& Template(const char* name, bool isText) {
        engine::GameObject& prefab = scene.CreateGameObject(name);
        if (isText) prefab.AddComponent<MoneyText>();
        // Templates stay inactive and serve only as patterns for the pools. Only the text
        // templates carry a MoneyText, whose text the tests read back from the spawned instance.
        prefab.SetActive(false);
        return prefab;
    }
    void HandOverCourt() {
        point.AddComponent<MoneyTextSpawnPosition>().Init();
        engine::GameObject& board = scene.CreateGameObject("backboard", &court);
        // The board is switched off while it is put together, since switching it on is what
        // announces it. Position and flash offset must be set by then: (1, 3, 0.5) plus (0, 0.5,
        // 0) gives the flash point (1, 3.5, 0.5).
        board.SetActive(false);
        board.localPosition = {1, 3, 0.5f};
        board.AddComponent<Backboard>().criticalBackboardParticlePosition = {0, 0.5f, 0};
        board.SetActive(true); // announces itself
    }
    void Seconds(float seconds) {
        // A quarter second is exact in binary, so the steps add up without drift: Seconds(0.75f)
        // runs three frames and Seconds(0.5f) two.
        for (float t = 0; t < seconds; t += 0.25f) loop.RunFrame(0.25f);
    }
};

TEST_F(MoneyTextTest, EveryTemplateGetsItsPoolAtStart) {
    EXPECT_EQ(pools.pools, (std::vector<std::string>{"Money Text", "Money Text Critical", "Money Particle",
                                                     "Money Particle Critical", "Backboard Particle"}));
}

TEST_F(MoneyTextTest, NothingShowsBeforeACourtHandsOverItsPoint) {
    manager.OnBasket(150, false);
    manager.OnBasket(450, true);
    EXPECT_TRUE(pools.spawned.empty());
}

TEST_F(MoneyTextTest, ANormalBasketShowsItsTextAndParticleAtThePointFacingAwayFromTheCamera) {
    HandOverCourt();
    manager.OnBasket(1500, false);
    ASSERT_EQ(pools.Out(), (std::vector<std::string>{"Money Text", "Money Particle"}));
    const auto& text = pools.spawned[0];
    EXPECT_EQ(text.position, (engine::Vector3{1, 4, 0}));
    // The direction runs from the camera to the text: (1, 4, 0) minus (0, 2, -10) is (1, 2, 10).
    EXPECT_EQ(text.rotation, engine::Quaternion::LookRotation({1, 2, 10}));
    // Amounts in the thousands are shortened, so 1500 reads "1.5 K", while 450 in the next test
    // stays as it is.
    EXPECT_EQ(text.instance->GetComponent<MoneyText>()->text, "1.5 K");
    EXPECT_EQ(pools.spawned[1].position, (engine::Vector3{1, 4, 0}));
}

TEST_F(MoneyTextTest, ACriticalBasketAddsTheBackboardFlashAndEverythingReturnsAfterOneSecond) {
    HandOverCourt();
    manager.OnBasket(450, true);
    ASSERT_EQ(pools.Out(), (std::vector<std::string>{"Money Text Critical", "Money Particle Critical", "Backboard Particle"}));
    const engine::Vector3 flash = pools.spawned[2].position;
    EXPECT_FLOAT_EQ(flash.x, 1);
    EXPECT_FLOAT_EQ(flash.y, 3.5f);
    EXPECT_FLOAT_EQ(flash.z, 0.5f);
    EXPECT_EQ(pools.spawned[0].instance->GetComponent<MoneyText>()->text, "450");

    // The two calls reach 0.75 s and then 1.25 s, one on each side of the one-second life, so the
    // test does not depend on what happens at exactly one second.
    Seconds(0.75f);
    EXPECT_EQ(pools.Out().size(), 3u);
    Seconds(0.5f);
    EXPECT_TRUE(pools.Out().empty());
}

TEST_F(MoneyTextTest, APointWhoseCourtSceneIsGoneShowsNothing) {
    HandOverCourt();
    // The point is a child of the court and goes with it. The manager was given the point earlier
    // and has to notice that it no longer exists.
    scene.DestroyImmediate(court);
    manager.OnBasket(150, false);
    EXPECT_TRUE(pools.spawned.empty());
}

TEST(MapSlotPositionsHolderTest, HandsOverTheCourtsFiveSlotPlacesInIndexOrder) {
    engine::Scene scene;
    MapSlotPositionsHolder& holder = scene.CreateGameObject("slots").AddComponent<MapSlotPositionsHolder>();
    for (int i = 0; i < 5; ++i) holder.slotPositions.push_back(&scene.CreateGameObject("slot " + std::to_string(i)));
    std::vector<engine::GameObject*> received;
    EventManager::OnSendMapSlotTransformsOnSceneLoaded.Subscribe(&received, [&](std::vector<engine::GameObject*> places) {
        received = std::move(places);
    });
    // The handler writes to a local variable and the notice is static, so the subscription must
    // end before the test does.
    holder.Init();
    EventManager::OnSendMapSlotTransformsOnSceneLoaded.Unsubscribe(&received);
    EXPECT_EQ(received, holder.slotPositions);
    EXPECT_EQ(received[2]->name(), "slot 2");
}

} // namespace
