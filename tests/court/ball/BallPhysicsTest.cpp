// Balls under the real physics world: a hoop built like the court's (ring of rim spheres on one
// kinematic body, backboard, net and basket triggers, floor), balls from a template built with the
// game's ball components, and the court's contact sounds playing through the sound player.
#include "tests/court/ball/BallCourt.h"
#include "tests/court/audio/CourtAudioFixture.h"

#include "court/ball/BallComponents.h"
#include "court/audio/BallCollisionSoundFxPlayerOnBackboard.h"
#include "court/audio/BallCollisionSoundFxPlayerOnGround.h"
#include "court/audio/BallCollisionSoundFxPlayerOnNet.h"
#include "court/audio/BallCollisionSoundFxPlayerOnRim.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/PoolManager.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <map>
#include <numbers>

namespace {

// The game's pools as the balls see them, served by the engine's pool of the fixture template.
class TemplatePools final : public ObjectPools {
public:
    TemplatePools() = default;
    TemplatePools(const TemplatePools&) = delete;
    TemplatePools& operator=(const TemplatePools&) = delete;

    void Serve(engine::GameObject& prefab, engine::ObjectPool& pool) { pools_[&prefab] = &pool; }
    void CreatePool(engine::GameObject& prefab, std::size_t) override { ASSERT_TRUE(pools_.contains(&prefab)); }
    engine::GameObject* Spawn(engine::GameObject& prefab, engine::Vector3 position, engine::Quaternion rotation) override {
        return &pools_.at(&prefab)->Spawn(nullptr, position, rotation);
    }
    void Despawn(engine::GameObject& instance) override {
        for (auto& [prefab, pool] : pools_)
            if (pool->Owns(instance)) pool->Despawn(instance);
    }

private:
    std::map<engine::GameObject*, engine::ObjectPool*> pools_;
    Installation installed_{this};
};

engine::ComponentRegistry BallRegistry() {
    engine::ComponentRegistry registry;
    RegisterBallComponents(registry);
    return registry;
}

struct BallUnderPhysics : CourtAudio {
    static constexpr engine::Vector3 kTarget{1, 3.3f, 0};
    static constexpr engine::Vector3 kRimCentre{1, 3.25f, 0};

    engine::PhysicsWorld physics{scene};
    engine::ComponentRegistry registry = BallRegistry();
    engine::ObjectBuilder builder{scene, registry};
    engine::ResourceLoader content{std::filesystem::path(QV_TEST_FIXTURES) / "court"};
    engine::PoolManager pools{loop, scene, builder, content};
    TemplatePools ballPools;
    balls::BallReports reports;

    engine::GameObject& court = Part("Court", {});
    engine::GameObject& ballTemplate = Part("Ball template", {});
    HoopManager* hoopManager = nullptr;
    BallsManager* ballsManager = nullptr;
    balls::FakeFreeStyle* shooter = nullptr;
    std::map<RimColliderPosition, int> rimParts;
    // The court sounds that started, in order: clip name and where.
    std::vector<Playing> heard;

    BallUnderPhysics() {
        physics.StepWith(loop);
        ballPools.Serve(ballTemplate, pools.PoolOf("Ball.json"));
        BuildHoop();
        court.SetActive(true);
        hoopManager->Init();
        ballsManager->ballTemplate = &ballTemplate;
        ballsManager->ball_fadedTemplate = &ballTemplate;
        ballsManager->hoopManager = hoopManager;
        ballsManager->Init();
    }

    engine::GameObject& Part(const std::string& name, engine::Vector3 at, engine::GameObject* parent = nullptr,
                             const char* tag = nullptr) {
        engine::GameObject& object = scene.CreateGameObject(name, parent);
        if (!parent) object.SetActive(false);
        object.localPosition = at;
        if (tag) object.SetTag(tag);
        return object;
    }

    void BuildHoop() {
        hoopManager = &court.AddComponent<HoopManager>();
        hoopManager->throwTargetPosition = &Part("ThrowTarget", kTarget, &court);
        ballsManager = &court.AddComponent<BallsManager>();
        shooter = &Part("Freestyle", {}, &court).AddComponent<balls::FakeFreeStyle>();

        engine::GameObject& ground = Part("Ground", {}, &court, "Ground");
        auto& floor = ground.AddComponent<engine::PlaneCollider>();
        floor.sizeX = floor.sizeZ = 30;
        floor.material.bounciness = 0.6f;
        ground.AddComponent<BallCollisionSoundFxPlayerOnGround>();

        engine::GameObject& board = Part("Backboard", {1.48f, 3.6f, 0}, &court, "BackBoard");
        auto& box = board.AddComponent<engine::BoxCollider>();
        box.size = {0.05f, 1.05f, 1.8f};
        box.material.bounciness = 0.5f;
        auto& boardSound = board.AddComponent<BallCollisionSoundFxPlayerOnBackboard>();
        boardSound.backboardMaterial = BackboardMaterial::PLEXI;
        boardSound.boxColliderSize = box.size;

        // The ring: twelve small spheres on one kinematic body, so that the rim's sound hears
        // every one of them; the half towards the board is its back.
        engine::GameObject& rim = Part("Rim", kRimCentre, &court);
        rim.AddComponent<engine::Rigidbody>().SetKinematic(true);
        auto& rimSound = rim.AddComponent<BallCollisionSoundFxPlayerOnRim>();
        for (int i = 0; i < 12; ++i) {
            const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 6;
            const engine::Vector3 at{0.23f * std::cos(angle), 0, 0.23f * std::sin(angle)};
            engine::GameObject& part = Part("RimCollider" + std::to_string(i), at, &rim, "Hoop");
            auto& sphere = part.AddComponent<engine::SphereCollider>();
            sphere.radius = 0.02f;
            sphere.material.bounciness = 0.5f;
            const RimColliderPosition place = at.x > 0.1f    ? RimColliderPosition::Back
                                              : at.x < -0.1f ? RimColliderPosition::Front
                                                             : RimColliderPosition::Middle;
            rimSound.collidersPositions[part.GetObjectId()] = place;
        }

        engine::GameObject& net = Part("Net", {1, 3.05f, 0}, &court);
        auto& netVolume = net.AddComponent<engine::BoxCollider>();
        netVolume.size = {0.3f, 0.3f, 0.3f};
        netVolume.SetTrigger(true);
        net.AddComponent<BallCollisionSoundFxPlayerOnNet>().rimNetMaterial = RimNetMaterial::Rope;

        engine::GameObject& basket = Part("Basket", {1, 3.02f, 0}, &court, "Basket");
        auto& basketVolume = basket.AddComponent<engine::BoxCollider>();
        basketVolume.size = {0.26f, 0.08f, 0.26f};
        basketVolume.SetTrigger(true);
    }

    Ball& Throw(engine::Vector3 hand, engine::Vector3 error, int thrower = kActivePlayer) {
        shooter->gameObject().localPosition = hand;
        Ball* ball = ballsManager->InstantiateBall(*shooter, error);
        EXPECT_TRUE(ball);
        ball->Throw(thrower);
        return *ball;
    }

    // Frames as the game runs them: the physics steps, then the balls' tick in the main loop.
    void Play(float seconds) {
        std::vector<Playing> before = PlayingSounds();
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) {
            loop.RunFrame(kFrame);
            ballsManager->Tick(kFrame);
            std::vector<Playing> now = PlayingSounds();
            for (const Playing& p : now) {
                const bool old = std::any_of(before.begin(), before.end(), [&](const Playing& b) {
                    return b.clip == p.clip && engine::Vector3::Distance(b.position, p.position) < 1e-4f;
                });
                if (!old) heard.push_back(p);
            }
            before = std::move(now);
        }
    }

    std::vector<std::string> HeardClips() const {
        std::vector<std::string> clips;
        for (const Playing& p : heard) clips.push_back(p.clip);
        return clips;
    }
    const Playing* FirstHeard(const std::string& clip) const {
        for (const Playing& p : heard)
            if (p.clip == clip) return &p;
        return nullptr;
    }
};

// A ball dropped straight through the ring: the basket trigger counts it once, the net sounds, and
// the floor brings exactly one outcome report, after which the ball goes back to its pool.
TEST_F(BallUnderPhysics, ADropThroughTheRingScoresOnceThenReportsOnceOnTheFloor) {
    Ball& ball = Throw(kTarget + engine::Vector3{0, 1.2f, 0}, {});
    Play(1.4f);
    ASSERT_FALSE(ball.IsFlying());
    EXPECT_TRUE(ball.IsPhysicsEnabled());
    Play(1.5f);
    EXPECT_EQ(reports.Take(), (std::vector<std::string>{"Basket 5", "HoopBackboardNotHit 5"}));
    EXPECT_EQ(shooter->baskets, 1);
    const std::vector<std::string> clips = HeardClips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "Ball_RimNet_Normal"), clips.end());
    EXPECT_NE(std::find(clips.begin(), clips.end(), "Ball_Ground_Parke"), clips.end());
    EXPECT_EQ(ball.gameObject().GetComponent<engine::Rigidbody>()->collisionDetectionMode(),
              engine::CollisionDetectionMode::Discrete)
        << "on the floor the ball is out of play";

    Play(1.5f);
    EXPECT_TRUE(reports.Take().empty()) << "the bounces on the floor report nothing more";
    EXPECT_FALSE(ball.gameObject().activeInHierarchy()) << "back in the pool a second after the floor";
    EXPECT_EQ(ballsManager->LiveBallCount(), 0u);
}

// Beside the ring the ball meets only the floor: a miss and "not hit", in the same tick.
TEST_F(BallUnderPhysics, ABallBesideTheRingIsAMissThatTouchedNothing) {
    Throw(kTarget + engine::Vector3{-0.6f, 1.2f, 0}, {-0.6f, 0, 0});
    Play(4);
    EXPECT_EQ(reports.Take(), (std::vector<std::string>{"MissedBasket 5", "HoopBackboardNotHit 5"}));
    EXPECT_EQ(shooter->baskets, 0);
}

// A shot from the court that arrives on the board, and a drop onto the front of the ring: the contact
// reaches the part's own sound with the ball's thrower, and the ball counts the touch.
TEST_F(BallUnderPhysics, BoardAndRimContactsSoundByPlaceAndCountAsTouches) {
    struct Case {
        const char* name;
        engine::Vector3 hand, error;
        const char* sound;
    };
    const Case cases[] = {
        {"shot onto the board", {-4.7f, 2.1f, 0}, {0.3f, 0.2f, 0}, "Ball_Backboard_Pleksi_Middle"},
        {"drop onto the front of the ring", kRimCentre + engine::Vector3{-0.23f, 1.4f, 0}, {-0.23f, 0.1f, 0},
         "Ball_Hoop_Front"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        Ball& ball = Throw(c.hand, c.error);
        Play(4);
        const Playing* contact = FirstHeard(c.sound);
        ASSERT_TRUE(contact) << ::testing::PrintToString(HeardClips());
        EXPECT_EQ(contact->group, "Ball");
        EXPECT_GT(contact->volume, 0.2f) << "the active player's ball sounds at its own volume";
        const std::vector<std::string> outcome = reports.Take();
        ASSERT_FALSE(outcome.empty());
        EXPECT_EQ(outcome.back(), "HoopBackboardHit 5") << ::testing::PrintToString(outcome);
        EXPECT_EQ(std::count(outcome.begin(), outcome.end(), "HoopBackboardHit 5"), 1);
        EXPECT_FALSE(ball.gameObject().activeInHierarchy());
    }
}

// Another player's ball on the board is turned down in the court view, so the thrower id reaches
// the sound through the ball on the body that hit.
TEST_F(BallUnderPhysics, AnotherPlayersBallOnTheBoardIsTurnedDown) {
    Throw({-4.7f, 2.1f, 0}, {0.3f, 0.2f, 0}, kActivePlayer + 1);
    Play(2);
    const Playing* contact = FirstHeard("Ball_Backboard_Pleksi_Middle");
    ASSERT_TRUE(contact);
    EXPECT_FLOAT_EQ(contact->volume, GameContstansHolder_SO::Instance().NotActivePlayersBallSoundMultiplier());
}

} // namespace
