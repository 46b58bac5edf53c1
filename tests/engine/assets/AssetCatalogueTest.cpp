#include "ContentTestSupport.h"

#include "engine/physics/Rigidbody.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST_F(ContentFixture, InstantiateCompletesInALaterFrameWithTheInstance) {
    Frame();
    GameObject& parent = scene.CreateGameObject("Parent");
    AssetHandle handle = catalogue.InstantiateAsync("Ball.json", &parent, {0, 2, 0});
    int completions = 0;
    handle->AddCompleted([&](AssetOperation& op) {
        ++completions;
        EXPECT_EQ(op.status(), AsyncStatus::Succeeded);
    });
    EXPECT_FALSE(handle->IsDone());
    EXPECT_EQ(completions, 0);

    Frame();
    ASSERT_TRUE(handle->IsDone());
    EXPECT_EQ(completions, 1);
    GameObject* ball = handle->instance();
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->parent(), &parent);
    EXPECT_NEAR(ball->localPosition.y, 2, 0.01f) << "placed as asked (physics has had one step)";
    EXPECT_TRUE(ball->activeInHierarchy());
    EXPECT_EQ(ball->GetComponent<Rigidbody>()->collisionDetectionMode(), CollisionDetectionMode::Continuous);
    EXPECT_EQ(ball->GetComponent<Counter>()->enables, 1);

    int late = 0;
    handle->AddCompleted([&](AssetOperation&) { ++late; });
    EXPECT_EQ(late, 1) << "a completion added after the fact runs at once";

    catalogue.Release(handle);
    Frame();
    EXPECT_FALSE(handle->instance());
    EXPECT_FALSE(scene.Find("Parent/Ball"));
    catalogue.Release(handle); // harmless
}

TEST_F(ContentFixture, UnknownOrRefusedAddressesCompleteWithAFailure) {
    for (const char* address : {"NoSuchThing.json", "../escape", ""}) {
        AssetHandle handle = catalogue.InstantiateAsync(address);
        AsyncStatus seen = AsyncStatus::InProgress;
        handle->AddCompleted([&](AssetOperation& op) { seen = op.status(); });
        EXPECT_FALSE(handle->IsDone()) << address;
        Frame();
        EXPECT_EQ(seen, AsyncStatus::Failed) << address;
        EXPECT_FALSE(handle->error().empty()) << address;
        EXPECT_FALSE(handle->instance());
    }
    AssetHandle scene = catalogue.LoadSceneAsync("NoSuchScene");
    Frame();
    EXPECT_EQ(scene->status(), AsyncStatus::Failed);
    EXPECT_THAT(scene->error(), HasSubstr("NoSuchScene"));
}

TEST_F(ContentFixture, ReleasedInFlightInstanceIsDestroyedOnArrivalUnseen) {
    AssetHandle handle = catalogue.InstantiateAsync("Ball");
    bool called = false;
    handle->AddCompleted([&](AssetOperation&) { called = true; });
    catalogue.Release(handle);
    Frame();
    EXPECT_FALSE(called);
    EXPECT_FALSE(handle->IsValid());
    EXPECT_FALSE(scene.Find("Ball"));
}

TEST_F(ContentFixture, CompletionWaitsTheConfiguredFrames) {
    catalogue.SetCompletionDelayFrames(3);
    AssetHandle handle = catalogue.LoadAsync("Ball");
    Frame();
    Frame();
    EXPECT_FALSE(handle->IsDone());
    Frame();
    ASSERT_TRUE(handle->IsDone());
    EXPECT_EQ((*handle->asset())["name"], "Ball");
}

TEST_F(ContentFixture, SceneLoadAndUnloadThroughHandles) {
    AssetHandle load = catalogue.LoadSceneAsync("TestCourt");
    load->AddCompleted([](AssetOperation&) { Journal().push_back("completed"); });
    EXPECT_FALSE(scene.Find("Court"));
    Frame();
    EXPECT_THAT(Journal(), ElementsAre("enable Court", "loaded TestCourt", "completed"));
    scenes.SetActiveScene("TestCourt");

    AssetHandle made = catalogue.InstantiateAsync("Ball");
    Frame();
    ASSERT_TRUE(made->instance());

    Journal().clear();
    AssetHandle unload = catalogue.UnloadSceneAsync(load);
    EXPECT_FALSE(load->IsValid());
    EXPECT_TRUE(scene.Find("Court")) << "the scene goes when the unload completes";
    Frame();
    EXPECT_EQ(unload->status(), AsyncStatus::Succeeded);
    EXPECT_THAT(Journal(), ElementsAre("disable Court", "destroy Court"));
    EXPECT_FALSE(made->instance()) << "an instance made in the active scene went with it";
    catalogue.Release(made); // its object is gone already: harmless

    AssetHandle again = catalogue.UnloadSceneAsync(load);
    Frame();
    EXPECT_EQ(again->status(), AsyncStatus::Failed);
}

} // namespace
} // namespace engine::testing
