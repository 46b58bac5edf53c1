// The shipped ball templates name only components the game registers, and come out of the builder
// as a ball that waits, body off, for its throw.
#include "core/data/ShippedContent.h"
#include "court/ball/Ball.h"
#include "court/ball/BallComponents.h"
#include "court/ball/BallTrail.h"
#include "court/ball/Ball_Glower.h"
#include "court/ball/RigidbodyBallBody.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace {

// Both templates share one registry and one content loader, but each is built in its own scene, so
// nothing from the first ball can satisfy a check on the second.
TEST(BallTemplates, BuildAsABallWithItsBodyOffAndItsGlowHidden) {
    engine::ComponentRegistry registry;
    RegisterBallComponents(registry);
    engine::ResourceLoader content(ShippedContent::AssetsRoot());
    for (const char* name : {"objects/Ball", "objects/Ball_Faded"}) {
        SCOPED_TRACE(name);
        engine::Scene scene;
        const engine::ObjectBuilder builder(scene, registry);
        const auto document = content.Load(name);
        // The builder takes an array of objects, so the single template document is wrapped in a
        // one-element array, and the ball is then the front root of the result.
        const engine::BuiltObjects built =
            builder.Build(engine::DataReader(nlohmann::json::array({*document}), name), nullptr, nlohmann::json::object());
        // Build hands its problems back as a list, and printing that list tells which part of the
        // template failed.
        EXPECT_TRUE(built.problems.empty()) << ::testing::PrintToString(built.problems);
        engine::ObjectBuilder::Activate(built);

        engine::GameObject& ball = *built.roots.front();
        // This one is an ASSERT because the component is dereferenced below; the three checks
        // after it only record a failure and let the test go on.
        ASSERT_TRUE(ball.GetComponent<Ball>());
        EXPECT_TRUE(ball.GetComponent<RigidbodyBallBody>());
        EXPECT_TRUE(ball.GetComponent<BallTrail>());
        EXPECT_TRUE(ball.GetComponent<Ball_Glower>());
        const Ball& tuning = *ball.GetComponent<Ball>();
        // Only the proportion is fixed, 2 / 1.5 or about 1.333, so both values can be scaled
        // together without failing here.
        EXPECT_FLOAT_EQ(tuning.angleRatio / tuning.speedRatio, 2.0f / 1.5f);
        ASSERT_TRUE(tuning.critBallGlow.Get());
        EXPECT_EQ(tuning.critBallGlow.Get()->parent(), &ball);
        EXPECT_FALSE(tuning.critBallGlow.Get()->activeInHierarchy());

        // Out of its pool a ball flies its arc: kinematic, touching nothing.
        const engine::Rigidbody& body = *ball.GetComponent<engine::Rigidbody>();
        EXPECT_TRUE(body.isKinematic());
        EXPECT_FALSE(body.detectCollisions());
        EXPECT_FALSE(tuning.IsPhysicsEnabled());
        EXPECT_GT(body.maxAngularVelocity(), 0);
    }
}

} // namespace
