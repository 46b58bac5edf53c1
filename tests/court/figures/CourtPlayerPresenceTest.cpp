// A seated player's presence on court through the real asset catalogue, the shipped figure
// template and its animator graph: the figure under the slot point, its shots and throws, the late
// figure of a player that left, and the off-screen income.
#include "tests/court/shooting/ShootingWorld.h"

#include "core/data/ShippedContent.h"
#include "court/ball/Ball.h"
#include "court/figures/CourtPlayerPresence.h"
#include "court/figures/FigureComponents.h"
#include "economy/players/Player.h"
#include "engine/anim/AnimationRunner.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Frames of 1/16 s, so that the 0.5 s rhythm checks fall on whole frames.
constexpr float kFrame = 1.0f / 16;

// The game's seam to court play with the engine services a court runs on, a court with a ball
// pool and a hoop, and one player card (id 7) seated at slot point (-5, 0, -2). Its stats: 100
// cash per shot and 2 s per shot unless a test says otherwise. Economy constants and cash come
// from tests/fixtures/shooting; the figure template and its graph are the shipped ones.
struct PresenceWorld {
    shooting::FixtureRoot root;
    shooting::ScriptedDraws draws;
    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::ResourceLoader content{ShippedContent::AssetsRoot()};
    engine::ComponentRegistry components;
    engine::SceneManager scenes{scene, content, components};
    engine::AssetCatalogue catalogue{loop, scenes, content};

    engine::GameObject& managers = scene.CreateGameObject("managers");
    ReferenceManager& refs = managers.AddComponent<ReferenceManager>();
    PlayersManager& playersManager = managers.AddComponent<PlayersManager>();
    LevelManager& levelManager = managers.AddComponent<LevelManager>();
    MoneyTextManager& moneyTextManager = managers.AddComponent<MoneyTextManager>();
    CourtPlayerPresence& presence = managers.AddComponent<CourtPlayerPresence>(refs);

    engine::GameObject& court = scene.CreateGameObject("court");
    MapReferenceManager& mapReferenceManager = court.AddComponent<MapReferenceManager>();
    balls::BallCourt ballCourt{scene, court};
    BallsManager& ballsManager = ballCourt.ballsManager;
    engine::GameObject& slotPoint = scene.CreateGameObject("Slot1", &court);
    engine::GameObject& otherSlotPoint = scene.CreateGameObject("Slot3", &court);

    Card_Player_SO card;
    Slot_SO seat;
    std::unique_ptr<Player> player; // goes before the presence it calls

    PresenceWorld() {
        RegisterFigureComponents(components, content);
        engine::anim::AnimationRunner::Default().Attach(loop);
        presence.SetAssetCatalogue(&catalogue);
        refs.SetPlayersManager(playersManager);
        refs.SetLevelManager(levelManager);
        refs.SetMoneyTextManager(moneyTextManager);
        levelManager.Init(GlobalVariablesHolder_SO::Instance());
        mapReferenceManager.ballsManager = &ballsManager;
        slotPoint.localPosition = {-5, 0, -2};
        otherSlotPoint.localPosition = {-5, 0, 2};
        EventManager::OnGetMapReferenceManager.Subscribe(this, [this] { return &mapReferenceManager; });
        EventManager::OnGetThrowTargetPosition.Subscribe(this, [] { return engine::Vector3{1, 3.3f, 0}; });

        card.id = 7;
        card.player_Template = "PlayerFigure";
        player = std::make_unique<Player>(refs, card);
        seat.id = 11;
        seat.index = 1;
    }
    ~PresenceWorld() {
        player.reset();
        EventManager::OnGetMapReferenceManager.Unsubscribe(this);
        EventManager::OnGetThrowTargetPosition.Unsubscribe(this);
    }
    PresenceWorld(const PresenceWorld&) = delete;
    PresenceWorld& operator=(const PresenceWorld&) = delete;

    // Seats the card off-screen; the driver's rhythm draw of 0.5 starts its timers at 0.
    void Seat(float secondsPerShot = 2) {
        draws.Push({0.5});
        card.Slot(&seat);
        player->PlacedInSlot(seat.id);
        card.boostedStatValues.moneyPerShot.SetValue(100);
        card.boostedStatValues.speed.SetValue(secondsPerShot);
        card.boostedStatValues.accuracy.SetValue(0.75f);
        card.boostedStatValues.criticalChance.SetValue(0.25f);
        card.stamina.SetValue(100);
    }
    // The shown court places the figure; its driver's rhythm draw of 0.5 starts its timers at 0.
    void Place(engine::GameObject& point) {
        draws.Push({0.5});
        player->InitPlayerInCourt(point);
    }
    // One frame of the game: the main loop ticks the player, then the engine runs its frame.
    void Frame() {
        player->Tick(kFrame);
        loop.RunFrame(kFrame);
    }
    static Player_InCourt* FigureUnder(const engine::GameObject& point) {
        return point.children().empty() ? nullptr : point.children().front()->GetComponent<Player_InCourt>();
    }
    double Cash() const { return CurrencyManager_SO::Instance().TotalCashAmount(); }
};

TEST(CourtPlayerPresenceTest, TheFigureArrivesAFrameLaterUnderTheSlotPointFacingTheHoopAndTicksThroughThePlayer) {
    PresenceWorld world;
    world.Seat();
    world.Place(world.slotPoint);
    EXPECT_TRUE(world.slotPoint.children().empty()) << "the figure is made in a later frame";
    EXPECT_FALSE(world.player->IsPlayerActive());

    world.loop.RunFrame(kFrame);
    Player_InCourt* figure = PresenceWorld::FigureUnder(world.slotPoint);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->Player(), &world.card);
    EXPECT_TRUE(world.player->IsPlayerActive());
    EXPECT_FALSE(world.player->HasInactiveIncome()) << "the figure takes over the income";

    const engine::Vector3 forward = figure->gameObject().TransformDirection({0, 0, 1});
    const engine::Vector3 towardsHoop = engine::Vector3{6, 0, 2}.Normalized();
    EXPECT_NEAR(forward.x, towardsHoop.x, 1e-4f);
    EXPECT_NEAR(forward.y, 0, 1e-4f);
    EXPECT_NEAR(forward.z, towardsHoop.z, 1e-4f);

    ShootBasketIncome_Active* driver = figure->ShootBasketIncomeActive();
    ASSERT_NE(driver, nullptr) << "the figure knows its court";
    EXPECT_EQ(driver->AnimationState(), PlayerAnimationState::Idle) << "the graph's first clip has started";
    // Balls leave from the ball in the hands, held in front of the figure.
    ASSERT_NE(driver->AnimationController(), nullptr);
    const engine::GameObject* hand = driver->AnimationController()->GetAnimatedBallTransform();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->name(), "AnimatedBall");
    EXPECT_GT(engine::Vector3::Dot(hand->WorldPosition() - figure->gameObject().WorldPosition(), forward), 0.2f);
    const float waited = driver->ShootWaitingTime();
    world.player->Tick(0.25f);
    EXPECT_EQ(driver->ShootWaitingTime(), waited + 0.25f);
}

TEST(CourtPlayerPresenceTest, AFigureThatCannotBeMadeIsReportedAndThePlayerGoesOnEarningOffscreen) {
    PresenceWorld world;
    std::vector<std::string> errors;
    engine::Log::Sink previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    world.card.player_Template = "NoSuchFigure";
    world.Seat();
    world.player->InitPlayerInCourt(world.slotPoint);
    world.loop.RunFrame(kFrame);
    engine::Log::SetSink(previous);

    EXPECT_TRUE(world.slotPoint.children().empty());
    EXPECT_FALSE(world.player->IsPlayerActive());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"NoSuchFigure\" of player 7"), std::string::npos) << errors[0];
    for (int i = 0; i < 32; ++i) world.Frame();
    EXPECT_EQ(world.Cash(), 100);
}

TEST(CourtPlayerPresenceTest, TheDunkFreezesTheFiguresAnimatorWhereItStands) {
    PresenceWorld world;
    world.Seat();
    world.Place(world.slotPoint);
    world.loop.RunFrame(kFrame);
    ASSERT_NE(PresenceWorld::FigureUnder(world.slotPoint), nullptr);
    const engine::anim::Animator& animator = *world.slotPoint.GetComponentInChildren<engine::anim::Animator>();
    world.loop.RunFrame(kFrame);

    UIEventManager::StartDunk();
    const float frozenAt = animator.normalizedTime();
    for (int i = 0; i < 8; ++i) world.loop.RunFrame(kFrame);
    EXPECT_EQ(animator.normalizedTime(), frozenAt);
    EventManager::DunkAnimationFinished();
    world.loop.RunFrame(kFrame);
    EXPECT_GT(animator.normalizedTime(), frozenAt);
}

// The figure is asked for and, before it arrives, is no longer wanted.
TEST(CourtPlayerPresenceTest, AFigureArrivingAfterItsPlayerLeftIsDestroyedUnseen) {
    struct Case {
        const char* what;
        void (*leave)(PresenceWorld&);
        bool earnsOffscreen;
    };
    const Case cases[] = {
        {"unseated", [](PresenceWorld& w) { w.player->PlayerRemovedFromSlot(); }, false},
        {"court changed", [](PresenceWorld&) { EventManager::ChangeMap(1); }, true},
    };
    for (const Case& c : cases) {
        PresenceWorld world;
        world.Seat();
        world.player->InitPlayerInCourt(world.slotPoint); // no driver is made: no draw planned
        c.leave(world);
        world.loop.RunFrame(kFrame);
        EXPECT_TRUE(world.slotPoint.children().empty()) << c.what;
        EXPECT_FALSE(world.player->IsPlayerActive()) << c.what;
        EXPECT_FALSE(EventManager::OnActivePlayerChanged.HasSubscribers()) << c.what << ": the late figure never started";

        for (int i = 0; i < 32; ++i) world.Frame();
        EXPECT_EQ(world.Cash(), c.earnsOffscreen ? 100 : 0) << c.what;
    }
}

TEST(CourtPlayerPresenceTest, ANewSlotPointReplacesTheFigureAndACourtChangeTakesItAway) {
    PresenceWorld world;
    world.Seat();
    world.player->InitPlayerInCourt(world.slotPoint); // replaced before it arrives: never started
    world.Place(world.otherSlotPoint);
    world.loop.RunFrame(kFrame);
    EXPECT_TRUE(world.slotPoint.children().empty());
    ASSERT_NE(PresenceWorld::FigureUnder(world.otherSlotPoint), nullptr);
    EXPECT_TRUE(world.player->IsPlayerActive());

    world.draws.Push({0.5}); // the off-screen driver made again
    EventManager::ChangeMap(1);
    EXPECT_FALSE(world.player->IsPlayerActive());
    world.Frame(); // gone at the end of the frame; the player does not tick it meanwhile
    EXPECT_TRUE(world.otherSlotPoint.children().empty());
    EXPECT_TRUE(world.player->HasInactiveIncome()) << "the player earns off-screen again";
}

TEST(CourtPlayerPresenceTest, AnOffscreenPlayerScoresAPlainBasketAtEveryShotOfItsRhythm) {
    PresenceWorld world;
    world.Seat(2);
    world.card.stamina.SetValue(40);
    // Rhythm checks every 0.5 s; a shot when the wait has reached 2 s.
    const double expectedCash[] = {0, 0, 0, 100, 100, 100, 100, 200};
    for (int check = 0; check < 8; ++check) {
        for (int i = 0; i < 8; ++i) world.Frame();
        EXPECT_EQ(world.Cash(), expectedCash[check]) << "after " << (check + 1) * 0.5 << " s";
    }
    EXPECT_EQ(GlobalVariablesHolder_SO::Instance().XPGainedInCurrentLevel.Value(), 2) << "1 XP per plain basket";
    EXPECT_FLOAT_EQ(world.card.stamina.Value(), 60) << "stamina refills at 5 per second off-screen";
    EXPECT_TRUE(world.slotPoint.children().empty()) << "off-screen players have no figure";

    world.player->PlayerRemovedFromSlot();
    for (int i = 0; i < 64; ++i) world.Frame();
    EXPECT_EQ(world.Cash(), 200) << "an unseated player earns nothing";
}

// The shipped graph plays the shots the rhythm asks for, and its throw frame takes a ball.
TEST(CourtPlayerPresenceTest, TheFiguresGraphPlaysItsShotsAndItsThrowFrameTakesABall) {
    struct Case {
        float secondsPerShot;
        float seconds;
        std::vector<PlayerAnimationState> states;
        float animationSpeed;
    };
    using S = PlayerAnimationState;
    const Case cases[] = {
        // Bounces while the wait is short, a shot at 2 s; Throw lasts from the throw frame to Idle.
        {2, 3.5f, {S::Idle, S::BounceIdle, S::Idle, S::Shoot, S::Throw, S::Idle}, 1},
        // Below 1 s per shot the rhythm fast-shoots, at 1 + (5 - 0.9) × 0.05 the playback speed.
        {0.9f, 1.75f, {S::Idle, S::FastShoot, S::Throw, S::Idle}, 1.205f},
    };
    for (const Case& c : cases) {
        PresenceWorld world;
        world.Seat(c.secondsPerShot);
        world.Place(world.slotPoint);
        world.loop.RunFrame(kFrame);
        Player_InCourt* figure = PresenceWorld::FigureUnder(world.slotPoint);
        ASSERT_NE(figure, nullptr);
        ShootBasketIncome_Active& driver = *figure->ShootBasketIncomeActive();

        // The throw: a plain (not critical) draw, the miss radius and angle, then the ball's spin.
        world.draws.Push({0.9, 0.5, 0.5, 0.5});
        std::vector<S> states{driver.AnimationState()};
        const int frames = static_cast<int>(c.seconds / kFrame);
        for (int i = 0; i < frames; ++i) {
            world.Frame();
            if (driver.AnimationState() != states.back()) states.push_back(driver.AnimationState());
        }
        EXPECT_EQ(states, c.states) << c.secondsPerShot << " s per shot";
        ASSERT_EQ(world.ballCourt.pools.instances.size(), 1u) << c.secondsPerShot;
        const Ball* ball = world.ballCourt.pools.instances[0].object->GetComponent<Ball>();
        ASSERT_NE(ball, nullptr);
        EXPECT_FALSE(ball->IsCritical());
        EXPECT_EQ(ball->PlayerID(), 7) << "thrown for the seated card";
        EXPECT_FLOAT_EQ(figure->gameObject().GetComponentInChildren<engine::anim::Animator>()->speed(), c.animationSpeed);
        EXPECT_EQ(world.draws.script.Remaining(), 0u);
    }
}

} // namespace
