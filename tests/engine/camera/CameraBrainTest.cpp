#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vector3;
using engine::camera::CameraBrain;
using engine::camera::VirtualCamera;

constexpr float kDt = 0.1f;

struct CameraBrainTest : ::testing::Test {
    engine::Scene scene;
    engine::Loop loop{scene, [] { return 0.0; }};
    CameraBrain* brain = nullptr;
    std::vector<std::string> notices;

    CameraBrainTest() {
        CameraBrain::Attach(loop);
        auto& main = scene.CreateGameObject("Main Camera");
        main.AddComponent<engine::camera::Camera>();
        brain = &main.AddComponent<CameraBrain>();
        brain->defaultBlend = {1.0f, engine::tween::Ease::Linear};
        brain->OnCameraActivated.Subscribe(this, [this](VirtualCamera* in, VirtualCamera* out) {
            notices.push_back("live " + Name(in) + " from " + Name(out));
        });
        brain->OnBlendFinished.Subscribe(this, [this](VirtualCamera* on) { notices.push_back("blended " + Name(on)); });
    }

    static std::string Name(VirtualCamera* camera) { return camera ? camera->gameObject().name() : "none"; }

    VirtualCamera& AddCamera(const std::string& name, int priority, Vector3 position) {
        auto& object = scene.CreateGameObject(name);
        object.localPosition = position;
        auto& camera = object.AddComponent<VirtualCamera>();
        camera.priority = priority;
        return camera;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) loop.RunFrame(kDt);
    }
    Vector3 CameraPosition() const { return brain->gameObject().WorldPosition(); }
};

TEST_F(CameraBrainTest, TheLiveCameraIsTheEnabledOneWithTheHighestPriorityAndTheLastEnabledOfEquals) {
    auto& low = AddCamera("low", 10, {0, 0, 0});
    auto& high = AddCamera("high", 12, {5, 0, 0});
    auto& middle = AddCamera("middle", 11, {9, 0, 0});
    Run(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &high);

    high.SetEnabled(false);
    Run(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &middle);

    // Of two cameras with one priority, the one enabled later wins, as when a mini-game raises its
    // camera to the priority of one already on.
    low.priority = 11;
    low.SetEnabled(false);
    low.SetEnabled(true);
    Run(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &low);

    low.gameObject().SetActive(false);
    middle.SetEnabled(false);
    Run(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(notices, (std::vector<std::string>{"live high from none", "live middle from high",
                                                 "live low from middle", "live none from low"}));
}

TEST_F(CameraBrainTest, TheFirstCameraIsACutAndAChangeBlendsOverTheBlendTime) {
    AddCamera("slot", 10, {0, 2, 0});
    Run(1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraPosition(), (Vector3{0, 2, 0}));

    auto& overview = AddCamera("overview", 11, {10, 2, 0});
    Run(1); // the change: the blend starts where the camera stands
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_FLOAT_EQ(brain->BlendProgress(), 0);
    Run(4);
    EXPECT_NEAR(brain->BlendProgress(), 0.4f, 1e-5f);
    EXPECT_NEAR(CameraPosition().x, 4, 1e-4f);
    Run(6);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(brain->BlendProgress(), 1);
    EXPECT_EQ(CameraPosition(), overview.state().position);
    EXPECT_EQ(notices, (std::vector<std::string>{"live slot from none", "live overview from slot", "blended overview"}));
}

TEST_F(CameraBrainTest, AChangeDuringABlendStartsANewBlendFromWhereTheCameraIs) {
    AddCamera("a", 10, {0, 0, 0});
    Run(1);
    auto& b = AddCamera("b", 11, {10, 0, 0});
    Run(6); // half way to b
    ASSERT_NEAR(CameraPosition().x, 5, 1e-4f);
    b.SetEnabled(false); // back to a, from x = 5
    Run(1);
    EXPECT_NEAR(CameraPosition().x, 5, 1e-4f);
    Run(5);
    EXPECT_NEAR(CameraPosition().x, 2.5f, 1e-4f);
    Run(5);
    EXPECT_NEAR(CameraPosition().x, 0, 1e-4f);
    EXPECT_EQ(notices, (std::vector<std::string>{"live a from none", "live b from a", "live a from b", "blended a"}));
}

TEST_F(CameraBrainTest, ABlendTimeOfZeroCutsAndTheLensFollowsTheLiveCamera) {
    brain->defaultBlend.time = 0;
    AddCamera("wide", 10, {0, 0, 0}).lens.fieldOfView = 70;
    Run(1);
    auto& close = AddCamera("close", 11, {3, 0, 0});
    close.lens.fieldOfView = 35;
    Run(1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CameraPosition(), (Vector3{3, 0, 0}));
    EXPECT_FLOAT_EQ(brain->gameObject().GetComponent<engine::camera::Camera>()->lens.fieldOfView, 35);
}

TEST_F(CameraBrainTest, CamerasOfAnotherSceneAreNotSeen) {
    engine::Scene other;
    auto& foreign = other.CreateGameObject("foreign");
    foreign.AddComponent<VirtualCamera>().priority = 100;
    auto& own = AddCamera("own", 10, {1, 1, 1});
    Run(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &own);
}

} // namespace
