// The shipped hoop against the accuracy miss. A seated player's shooting driver throws many balls
// from every slot point of a shipped court, each with the miss its accuracy draws, through the
// court's balls manager: the ball flies the computed arc from the figure's hand and is then left to
// the physics world, which alone decides whether it drops through the basket trigger.
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/ShippedContent.h"
#include "core/events/EventManager.h"
#include "court/ball/Ball.h"
#include "court/ball/BallsManager.h"
#include "court/scene/CourtComponents.h"
#include "court/ball/HoopManager.h"
#include "court/scene/MapReferenceManager.h"
#include "court/scene/ObjectPools.h"
#include "court/scene/PoolManagerPools.h"
#include "court/figures/PlayerAnimationController.h"
#include "court/figures/Player_InCourt.h"
#include "court/shooting/ShootBasketIncome_Active.h"
#include "economy/stats/PlayerAccuracyManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PoolManager.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr const char* kCourt = "Court_Street"; // every court shares one hoop layout
constexpr int kSlots = 5;
constexpr float kFrame = engine::Time::fixedDeltaTime; // one physics step a frame, no drawing
// Time enough for any ball to score or reach the floor; one still up there rests on the hoop.
constexpr int kMaxFramesPerShot = 300;
constexpr int kCardId = 21;

// Puts a random source in use for the test's life.
class RandomInUse {
public:
    explicit RandomInUse(engine::IRandomSource& source) : source_(source) { previous_ = engine::Random::SetSource(&source); }
    ~RandomInUse() { engine::Random::SetSource(previous_ == &source_ ? nullptr : previous_); }
    RandomInUse(const RandomInUse&) = delete;
    RandomInUse& operator=(const RandomInUse&) = delete;

private:
    engine::IRandomSource& source_;
    engine::IRandomSource* previous_ = nullptr;
};

// A shipped court built with the game's component registrations, its physics world and the game's
// pools, and one seated (not user-controlled) player whose shooting driver throws from the shipped
// figure's hand.
class CalibrationCourt {
public:
    CalibrationCourt() {
        ShippedContent::Use();
        physics.StepWith(loop);
        RegisterCourtComponents(registry, content);
        const auto previousSink = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        scenes.Load(kCourt);
        engine::Log::SetSink(previousSink);

        court = scene.FindObjectOfType<MapReferenceManager>();
        hoop = scene.FindObjectOfType<HoopManager>();
        card.id = kCardId;
        card.boostedStatValues.speed.SetValue(2);
        card.boostedStatValues.moneyPerShot.SetValue(1);
        EventManager::OnBasket.Subscribe(this, [this](int id) { scored += id == kCardId; });
        EventManager::OnMissedBasket.Subscribe(this, [this](int id) { missed += id == kCardId; });
    }
    ~CalibrationCourt() {
        driver.reset();
        EventManager::OnBasket.Unsubscribe(this);
        EventManager::OnMissedBasket.Unsubscribe(this);
    }
    CalibrationCourt(const CalibrationCourt&) = delete;
    CalibrationCourt& operator=(const CalibrationCourt&) = delete;

    bool Ready() const { return court && court->ballsManager && hoop; }

    void SetStats(float accuracy, float criticalChance) {
        card.boostedStatValues.accuracy.SetValue(accuracy);
        card.boostedStatValues.criticalChance.SetValue(criticalChance);
    }

    // Stands the shipped figure on the slot point, turned to the hoop as the court turns its
    // figures. The first call makes the driver, which draws its rhythm phase.
    void StandOnSlot(int slot) {
        const engine::GameObject* point = scene.Find("SlotPositions/Slot" + std::to_string(slot));
        ASSERT_TRUE(point);
        if (!figure) figure = &pools.PoolOf("PlayerFigure.json").Spawn(nullptr, point->WorldPosition());
        figure->SetWorldPosition(point->WorldPosition());
        engine::Vector3 towards = hoop->GetThrowTargetPosition() - point->WorldPosition();
        towards.y = 0;
        figure->SetWorldRotation(engine::Quaternion::LookRotation(towards));
        if (!driver)
            driver = std::make_unique<ShootBasketIncome_Active>(*figure->GetComponent<Player_InCourt>(),
                                                                figure->GetComponentInChildren<PlayerAnimationController>(),
                                                                *court, card, references);
    }

    // One shot, as the shooting clip's events bring it: the driver draws the critical chance, the
    // miss of its accuracy and the spin, and throws. Frames then run as the game runs them (the
    // physics step, then the balls' tick) until the ball has scored or reached the floor.
    struct Shot {
        bool thrown = false, critical = false, scored = false, decided = false;
    };
    Shot Shoot() {
        scored = missed = 0;
        driver->OnShootStarted();
        driver->OnThrowBall();
        Ball* ball = driver->LastBall();
        if (!ball) return {};
        for (int frame = 0; frame < kMaxFramesPerShot && scored == 0 && missed == 0; ++frame) {
            loop.RunFrame(kFrame);
            court->ballsManager->Tick(kFrame);
        }
        const Shot shot{true, ball->IsCritical(), scored == 1 && missed == 0, scored + missed == 1};
        ball->Despawn(true); // the next ball meets an empty hoop
        court->ballsManager->Tick(0);
        return shot;
    }

    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    engine::PhysicsWorld physics{scene};
    engine::ResourceLoader content{ShippedContent::AssetsRoot()};
    engine::ComponentRegistry registry;
    engine::SceneManager scenes{scene, content, registry};
    engine::PoolManager pools{loop, scene, scenes.builder(), content};
    PoolManagerPools poolService{pools};
    ObjectPools::Installation poolsInstalled{&poolService};
    engine::GameObject& managers = scene.CreateGameObject("managers");
    ReferenceManager& references = managers.AddComponent<ReferenceManager>();
    Card_Player_SO card;

    MapReferenceManager* court = nullptr;
    HoopManager* hoop = nullptr;
    engine::GameObject* figure = nullptr;
    std::unique_ptr<ShootBasketIncome_Active> driver;

private:
    int scored = 0;
    int missed = 0;
};

struct RateCase {
    const char* name;
    float accuracy;
    bool critical;
    double lowest, highest; // the basket rate measured on the shipped hoop, with room for platform noise
};

// Measured with the seed below, 100 shots from each slot a case (500 a case):
//   accuracy 0    0.152  (baskets by slot 13 19 12 16 16 of 100)
//   accuracy 0.5  0.466  (baskets by slot 50 47 47 40 49 of 100)
//   accuracy 1    1.000
//   critical      1.000
// Four other seeds with 200 shots a slot (4000 shots a case) average 0.166 and 0.452; the ranges
// allow three standard errors of a 500-shot sample about those. A ball handed over at the throw
// target still travels on and crosses the ring's plane a few centimetres further, so the ring is
// centred 4 cm beyond the target; and the board stands more than a ball's width behind the ring, so
// that no ball can wedge between them and stay up.
constexpr std::uint64_t kSeed = 20240611;
constexpr int kShotsPerSlot = 100;
constexpr double kMargin = 0.15; // the least rise in basket rate from one accuracy to the next

TEST(HoopCalibrationTest, BasketRatesRiseWithAccuracyAndExactShotsAlwaysScore) {
    engine::SystemRandom source(kSeed);
    RandomInUse random(source);
    CalibrationCourt world;
    ASSERT_TRUE(world.Ready());

    const std::array<RateCase, 4> cases{{
        {"accuracy 0", 0.0f, false, 0.11, 0.22},
        {"accuracy 0.5", 0.5f, false, 0.38, 0.52},
        {"accuracy 1", 1.0f, false, 1.0, 1.0},
        {"critical", 0.0f, true, 1.0, 1.0},
    }};
    std::array<double, cases.size()> rates{};
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const RateCase& rateCase = cases[c];
        world.SetStats(rateCase.accuracy, rateCase.critical ? 1.0f : 0.0f);
        int baskets = 0;
        std::ostringstream perSlot;
        for (int slot = 0; slot < kSlots; ++slot) {
            world.StandOnSlot(slot);
            int slotBaskets = 0;
            for (int i = 0; i < kShotsPerSlot; ++i) {
                const CalibrationCourt::Shot shot = world.Shoot();
                ASSERT_TRUE(shot.thrown) << rateCase.name;
                ASSERT_EQ(shot.critical, rateCase.critical) << rateCase.name;
                ASSERT_TRUE(shot.decided) << rateCase.name << ", slot " << slot << ": a ball came to rest on the hoop";
                slotBaskets += shot.scored;
            }
            perSlot << " " << slotBaskets;
            baskets += slotBaskets;
        }
        rates[c] = static_cast<double>(baskets) / (kSlots * kShotsPerSlot);
        EXPECT_GE(rates[c], rateCase.lowest) << rateCase.name << ", baskets by slot:" << perSlot.str();
        EXPECT_LE(rates[c], rateCase.highest) << rateCase.name << ", baskets by slot:" << perSlot.str();
    }
    EXPECT_GE(rates[1] - rates[0], kMargin) << "from accuracy 0 (" << rates[0] << ") to 0.5 (" << rates[1] << ")";
    EXPECT_GE(rates[2] - rates[1], kMargin) << "from accuracy 0.5 (" << rates[1] << ") to 1 (" << rates[2] << ")";
}

// The whole miss disc of accuracy 1, ring by ring and at every 5 degrees, from every slot: each of
// these shots scores.
TEST(HoopCalibrationTest, EveryMissOfAFullyAccuratePlayerStillScores) {
    constexpr int kRadii = 20, kAngles = 72;
    engine::ScriptedRandom script;
    RandomInUse random(script);
    script.Push(0.5); // the driver's rhythm phase
    CalibrationCourt world;
    ASSERT_TRUE(world.Ready());
    world.SetStats(1.0f, 0.0f);
    const float radius = PlayerAccuracyManager::MissRadius(1.0f);

    int misses = 0;
    std::ostringstream missed;
    for (int slot = 0; slot < kSlots; ++slot) {
        world.StandOnSlot(slot);
        for (int ring = 1; ring <= kRadii; ++ring)
            for (int angle = 0; angle < kAngles; ++angle) {
                const double distance = static_cast<double>(ring) / kRadii;
                // The critical draw (never, at chance 0), the miss distance and angle, the spin.
                script.Push(0.5);
                script.Push(distance);
                script.Push(static_cast<double>(angle) / kAngles);
                script.Push(0.5);
                const CalibrationCourt::Shot shot = world.Shoot();
                ASSERT_TRUE(shot.thrown);
                ASSERT_EQ(script.Remaining(), 0u) << "a shot draws the critical chance, the miss and the spin";
                ASSERT_TRUE(shot.decided) << "slot " << slot << ": a ball came to rest on the hoop";
                if (!shot.scored && ++misses <= 10)
                    missed << "\n  slot " << slot << ", " << distance * radius << " m at " << angle * 360 / kAngles << " degrees";
            }
    }
    EXPECT_EQ(misses, 0) << "of " << kSlots * kRadii * kAngles << " shots:" << missed.str();
}

} // namespace
