// The 3D panel views in the real game scene, headless: a request stages its model on the spot in
// front of the view camera and creates both textures; a quick second request shows only the
// second model; hiding frees the model and the textures, which the next view creates again.
#include "tests/host/HeadlessGame.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/events/EventManager.h"
#include "court/scene/RenderTextureManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RenderTextureManagerTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    RenderTextureManager* views = nullptr;

    RenderTextureManagerTest() {
        game.StartUp();
        views = &game.host->scene().FindWithTag("Manager")->GetComponent<ReferenceManager>()->RenderTextureManager();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) game.Frame();
    }
    bool InScene(const std::string& name) const { return game.host->scene().Find(name) != nullptr; }
    bool TexturesCreated() const { return views->renderTextureCard.IsCreated() && views->renderTexture3dUi.IsCreated(); }
};

TEST_F(RenderTextureManagerTest, TheManagersViewStagesItsModelOnTheSpotAndHidingFreesItAll) {
    ASSERT_FALSE(views->renderTextureParent->activeSelf()) << "idle at start";
    ASSERT_FALSE(TexturesCreated());
    EXPECT_NE(engine::camera::Camera::Main(game.host->scene()), views->camera.Get()) << "the view camera is never the main one";

    EventManager::EnableTheManagerRenderTexture(RenderTextureCameraState::HalfBody);
    EXPECT_TRUE(views->renderTextureParent->activeSelf());
    EXPECT_TRUE(views->IsLoading());
    Frames(3);
    engine::GameObject* staged = views->Staged();
    ASSERT_NE(staged, nullptr);
    EXPECT_EQ(staged->name(), "TheManager");
    EXPECT_TRUE(TexturesCreated());
    const engine::Vector3 spot = views->playerSpawnPosition->WorldPosition();
    EXPECT_NEAR(staged->WorldPosition().y, spot.y, 1e-4f) << "placed on the spot once it arrived";
    EXPECT_EQ(views->camera->targetTexture, &views->renderTextureCard);
    const auto firstGeneration = views->renderTextureCard.generation();

    EventManager::DisableTheManagerRenderTexture();
    Frames(2);
    EXPECT_FALSE(views->renderTextureParent->activeSelf());
    EXPECT_EQ(views->Staged(), nullptr);
    EXPECT_FALSE(views->renderTextureCard.IsCreated());
    EXPECT_FALSE(views->renderTexture3dUi.IsCreated());
    EXPECT_FALSE(InScene("TheManager")) << "the model is destroyed";

    EventManager::EnableTheManagerRenderTexture(RenderTextureCameraState::FullBody);
    Frames(3);
    EXPECT_TRUE(TexturesCreated());
    EXPECT_GT(views->renderTextureCard.generation(), firstGeneration) << "made anew for the next view";
}

TEST_F(RenderTextureManagerTest, AQuickSecondRequestShowsOnlyTheSecondModel) {
    // A badge view takes any model reference; two shipped templates stand for two badges.
    EventManager::EnableBadgeRenderTexture("TheManager");
    EventManager::EnableBadgeRenderTexture("Ball");
    Frames(4);
    ASSERT_NE(views->Staged(), nullptr);
    EXPECT_EQ(views->Staged()->name(), "Ball");
    EXPECT_FALSE(InScene("TheManager")) << "the first model was let go as it arrived";

    // Hidden while a model is on its way: it never shows, and nothing stays created.
    EventManager::EnableBadgeRenderTexture("TheManager");
    EventManager::DisableBadgeRenderTexture();
    Frames(4);
    EXPECT_EQ(views->Staged(), nullptr);
    EXPECT_FALSE(InScene("TheManager"));
    EXPECT_FALSE(TexturesCreated());
}

TEST_F(RenderTextureManagerTest, AnAddressWithNoModelStagesNothing) {
    EventManager::EnablePlayerRenderTexture("Nobody", RenderTextureCameraState::FullBody,
                                            PlayerRenderTextureAnimationType::Dance, true);
    Frames(3);
    EXPECT_EQ(views->Staged(), nullptr);
    EXPECT_FALSE(TexturesCreated());
    EXPECT_TRUE(views->renderTextureParent->activeSelf()) << "the view is up, empty, until its screen hides it";
}

} // namespace
