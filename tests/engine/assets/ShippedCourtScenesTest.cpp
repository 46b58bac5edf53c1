// The authored court scenes: every court the court data names has one, with the parts the court
// code finds by tag and path, and a hoop on which exact shots score.
#include "ContentTestSupport.h"

#include "engine/core/Log.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/Rigidbody.h"

#include <fstream>

namespace engine::testing {
namespace {

const char* const kAssets = QV_TEST_FIXTURES "/../../assets";

std::vector<std::string> CourtSceneNames() {
    std::ifstream in(std::string(kAssets) + "/data/AllMaps.json");
    const nlohmann::json maps = nlohmann::json::parse(in);
    std::vector<std::string> names;
    for (const auto& map : maps.at("map_SOs")) names.push_back(map.at("sceneName").get<std::string>());
    return names;
}

class ShippedCourt : public ::testing::TestWithParam<std::string> {
protected:
    Scene scene;
    Loop loop{scene, [] { return 0.0; }};
    PhysicsWorld physics{scene};
    ResourceLoader content{kAssets};
    ComponentRegistry registry; // the game's components are not registered here
    SceneManager scenes{scene, content, registry};
    PoolManager pools{loop, scene, scenes.builder(), content};
    Log::Sink previousSink = Log::SetSink([](LogLevel, std::string_view) {});

    ShippedCourt() { physics.StepWith(loop); }
    ~ShippedCourt() override { Log::SetSink(previousSink); }
};

TEST_P(ShippedCourt, HasTheTaggedPartsAndPointsTheCourtCodeNeeds) {
    const LoadedScene& court = scenes.Load(GetParam());
    EXPECT_FALSE(court.problems.empty()) << "game components are named, and reported while unregistered";

    ASSERT_TRUE(scene.FindWithTag("Ground"));
    ASSERT_TRUE(scene.FindWithTag("Ground")->GetComponent<Collider>());
    GameObject* board = scene.FindWithTag("BackBoard");
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->GetComponent<BoxCollider>());
    GameObject* basket = scene.FindWithTag("Basket");
    ASSERT_TRUE(basket);
    EXPECT_TRUE(basket->GetComponent<Collider>()->isTrigger());
    GameObject* rim = scene.Find("Hoop/Rim");
    ASSERT_TRUE(rim);
    EXPECT_GE(rim->children().size(), 8u) << "separately identifiable rim colliders";
    for (GameObject* part : rim->children()) {
        EXPECT_EQ(part->tag(), "Hoop");
        EXPECT_TRUE(part->GetComponent<Collider>());
    }
    GameObject* target = scene.Find("Hoop/ThrowTarget");
    ASSERT_TRUE(target);
    EXPECT_LT(Vector3::Distance(target->WorldPosition(), {1, 3.3f, 0}), 0.05f);
    GameObject* slots = scene.Find("SlotPositions");
    ASSERT_TRUE(slots);
    ASSERT_EQ(slots->children().size(), 5u);
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_GT(slots->children()[i]->WorldPosition().z, slots->children()[i - 1]->WorldPosition().z);
    EXPECT_EQ(slots->children()[2]->WorldPosition().z, 0.0f) << "the middle slot faces the hoop";
    EXPECT_TRUE(scene.Find("MoneyTextPoint"));
}

// The ball is handed to physics at the throw target with the speed of the arc that reached it
// (1.333 s from the hand), as an exact shot is; it must fall through the basket from every slot,
// and a shot aimed 0.4 m beside the ring must not.
TEST_P(ShippedCourt, ExactShotsFromEverySlotScoreAndWideOnesDoNot) {
    scenes.Load(GetParam());
    const Vector3 hoopTarget = scene.Find("Hoop/ThrowTarget")->WorldPosition();
    ObjectPool& balls = pools.PoolOf("Ball.json");
    struct Enters : Component {
        int count = 0;
        void OnTriggerEnter(Collider& other) override { count += other.gameObject().CompareTag("Basket"); }
    };
    const float g = 9.81f, t = 2.0f / 1.5f;
    for (int shot = 0; shot < 10; ++shot) {
        const int slot = shot % 5;
        const bool wide = shot >= 5;
        const Vector3 target = hoopTarget + (wide ? Vector3{0, 0, 0.4f} : Vector3{});
        const Vector3 hand = scene.Find("SlotPositions/Slot" + std::to_string(slot))->WorldPosition() + Vector3{0.3f, 2.1f, 0};
        const Vector3 flat{target.x - hand.x, 0, target.z - hand.z};
        const Vector3 launch = flat / t + Vector3{0, (target.y - hand.y) / t + g * 0.5f * t, 0};
        GameObject& ball = balls.Spawn(nullptr, target);
        Enters* enters = ball.GetComponent<Enters>() ? ball.GetComponent<Enters>() : &ball.AddComponent<Enters>();
        enters->count = 0;
        ball.GetComponent<Rigidbody>()->SetVelocity(launch + Vector3{0, -g * t, 0});
        for (int i = 0; i < 90; ++i) loop.RunFrame(1.0f / 60);
        EXPECT_EQ(enters->count, wide ? 0 : 1) << GetParam() << " slot " << slot << (wide ? " wide" : "");
        EXPECT_LT(ball.WorldPosition().y, 0.5f) << "the ball reached the floor";
        balls.Despawn(ball);
    }
}

INSTANTIATE_TEST_SUITE_P(Courts, ShippedCourt, ::testing::ValuesIn(CourtSceneNames()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace engine::testing
