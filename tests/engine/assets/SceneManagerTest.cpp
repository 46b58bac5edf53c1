/*
 * Loads small scene fixtures by name and checks what appears in the shared scene, the physics
 * world and the journal of notices. Objects are built and linked first, then enabled, and the
 * loaded notice comes last, while unloading runs disable and then destroy. A problem with one
 * component is collected in the loaded scene and logged, whereas a scene that cannot be read
 * throws AssetError and leaves no objects behind.
 */
#include "ContentTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/PrimitiveMesh.h"
#include "engine/physics/ColliderShapes.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST_F(ContentFixture, SceneLoadBuildsItsObjectsAndAnnouncesThemAfterTheyAreEnabled) {
    const LoadedScene& loaded = scenes.Load("TestLayout");

    EXPECT_THAT(Journal(), ElementsAre("enable Court", "loaded TestLayout"));
    ASSERT_EQ(loaded.roots.size(), 2u);
    GameObject* court = scene.Find("Court");
    ASSERT_TRUE(court);
    EXPECT_EQ(court->GetComponent<Probe>()->target, scene.Find("Points/Slot1")) << "links resolve by path";

    GameObject* rim = scene.Find("Court/Rim");
    ASSERT_TRUE(rim);
    EXPECT_EQ(rim->tag(), "Hoop");
    EXPECT_EQ(rim->WorldPosition(), (Vector3{1, 3, 0}));
    ASSERT_TRUE(rim->GetComponent<SphereCollider>());
    EXPECT_FLOAT_EQ(rim->GetComponent<SphereCollider>()->radius, 0.03f);
    EXPECT_FLOAT_EQ(rim->GetComponent<SphereCollider>()->center.x, 0.23f);
    EXPECT_EQ(rim->GetComponent<PrimitiveMesh>()->shape, PrimitiveShape::Torus);
    EXPECT_EQ(rim->GetComponent<PrimitiveMesh>()->color, (Color{1, 0.4f, 0, 1}));
    EXPECT_TRUE(scene.Find("Court/Basket")->GetComponent<BoxCollider>()->isTrigger());
    EXPECT_FALSE(scene.Find("Points/Slot2")->activeSelf());
    EXPECT_TRUE(loaded.problems.empty());

    // The colliders are live in the scene's physics.
    RaycastHit hit;
    // The ray starts at y = 5 and reaches down to y = -5, so it meets the ground surface at y = 0
    // halfway along.
    ASSERT_TRUE(physics.Raycast({0, 5, 0}, {0, -1, 0}, 10, "Ground", hit));
    EXPECT_NEAR(hit.point.y, 0, 1e-3f);
}

TEST_F(ContentFixture, ACourtSharesTheLayoutAndItsOwnColoursWin) {
    scenes.Load("TestCourt");
    // The layout gives the rim its orange, as in the test above; the court replaces the ground's
    // colour and leaves the rim's alone.
    EXPECT_EQ(scene.Find("Court/Ground")->GetComponent<PrimitiveMesh>()->color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(scene.Find("Court/Rim")->GetComponent<PrimitiveMesh>()->color, (Color{1, 0.4f, 0, 1}));
    EXPECT_EQ(scene.Find("Extra")->tag(), "Writeable");
    EXPECT_EQ(scenes.Find("TestCourt")->roots.size(), 3u);
}

TEST_F(ContentFixture, UnknownComponentTypeIsReportedAndTheRestIsBuilt) {
    std::vector<std::string> errors;
    // The sink holds a reference to the local vector, so the previous sink goes back right after
    // the load, before the vector can go out of scope.
    auto previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    const LoadedScene& loaded = scenes.Load("UnknownComponent");
    Log::SetSink(previous);

    ASSERT_EQ(loaded.problems.size(), 1u);
    EXPECT_THAT(loaded.problems[0], HasSubstr("\"NobodyMadeThis\""));
    EXPECT_THAT(loaded.problems[0], HasSubstr("\"Thing\""));
    EXPECT_EQ(errors, loaded.problems);
    EXPECT_TRUE(scene.Find("Thing")->GetComponent<Probe>()) << "the known component after it is still made";
}

TEST_F(ContentFixture, MalformedOrMissingScenesFailAndLeaveNothing) {
    // Counted once before the loop, so objects left by an earlier failed name would also show up
    // in the later comparisons.
    const std::size_t before = scene.ObjectCount();
    for (const char* name : {"Broken", "Cycle", "NoSuchScene"}) {
        EXPECT_THROW(scenes.Load(name), AssetError) << name;
        EXPECT_EQ(scene.ObjectCount(), before) << name;
        EXPECT_FALSE(scenes.Find(name)) << name;
    }
    EXPECT_THAT(Journal(), ::testing::IsEmpty()) << "no notice for a scene that did not load";
}

TEST_F(ContentFixture, UnloadDisablesAndDestroysTheScenesObjectsOnly) {
    GameObject& kept = scene.CreateGameObject("GameRoot");
    scenes.Load("TestLayout");
    scenes.Load("UnknownComponent"); // a second scene beside it
    scenes.SetActiveScene("TestLayout");
    GameObject& adopted = scene.CreateGameObject("MadeLater");
    // Adopt ties the object to the active scene, which is why TestLayout is made active first.
    // GameRoot is never adopted and so survives the unload.
    scenes.Adopt(adopted);
    // Drops the notices of both loads, leaving the journal to show the unload alone.
    Journal().clear();

    EXPECT_TRUE(scenes.Unload("TestLayout"));
    EXPECT_THAT(Journal(), ElementsAre("disable Court", "destroy Court"));
    EXPECT_FALSE(scene.Find("Court"));
    EXPECT_TRUE(scene.Find("Thing")) << "the other scene stays";
    EXPECT_TRUE(scenes.Find("UnknownComponent"));
    EXPECT_FALSE(scene.Find("Points"));
    EXPECT_FALSE(scene.Find("MadeLater")) << "an object made in the active scene goes with it";
    EXPECT_EQ(scene.Find("GameRoot"), &kept);
    EXPECT_EQ(scenes.activeScene(), "");
    RaycastHit hit;
    EXPECT_FALSE(physics.Raycast({0, 5, 0}, {0, -1, 0}, 10, hit)) << "its colliders left the physics world";
    // Unloading a scene that is already gone answers false and does not throw.
    EXPECT_FALSE(scenes.Unload("TestLayout"));
}

} // namespace
} // namespace engine::testing
