/*
 * Calls the dunk animation's sound handlers one by one and checks clip, route and place. The
 * controller takes the place from its mTransform, while the court's listener supplies the floor's
 * sounds and has to exist for a dunk to be heard. The whole round runs once per floor type; the
 * floor changes the ball's clip, but the footstep stays the same.
 */
#include "tests/court/audio/CourtAudioFixture.h"

#include "court/audio/DunkSoundEventListenerInCourt.h"
#include "court/audio/DunkSoundsController.h"

namespace {

using DunkSounds = CourtAudio;

TEST_F(DunkSounds, AnimationEventsSoundAtTheDunkerByTheCourtFloor) {
    for (auto [floor, ball] : {std::pair{GroundMaterial::Concrete, "Ball_Ground_Beton"}, {GroundMaterial::Parquet, "Ball_Ground_Parke"}}) {
        SCOPED_TRACE(ball);
        engine::GameObject& court = scene.CreateGameObject("Court");
        // Kept inactive until the floor material is set, so the listener never goes live with
        // another floor.
        court.SetActive(false);
        auto& listener = court.AddComponent<DunkSoundEventListenerInCourt>();
        listener.groundMaterial = floor;
        court.SetActive(true);
        EXPECT_EQ(FxEnumName(kFxSoundTypeNames, listener.GetBallGroundCollisionFXType()), ball);
        EXPECT_EQ(listener.GetFootGroundCollisionFXType(), FxSoundType::Player_Ground_Touch_Beton);

        engine::GameObject& dunker = scene.CreateGameObject("Dunker");
        auto& sounds = dunker.AddComponent<DunkSoundsController>();
        // The hand is a child of a dunker left at the origin, so its local position is also the
        // world position expected below.
        sounds.mTransform = &scene.CreateGameObject("Hand", &dunker);
        sounds.mTransform->localPosition = {1, 2.9f, 0.3f};

        struct Step { void (DunkSoundsController::*call)(); const char* clip; const char* group; };
        const Step steps[] = {
            {&DunkSoundsController::OnPlayBallHitGroundSound, ball, "Ball"},
            {&DunkSoundsController::OnPlayFootStepSound, "Player_Ground_Touch_Beton", "Player"},
            {&DunkSoundsController::OnPlayDunkSound, "Dunk", "Dunk"},
            {&DunkSoundsController::OnPlayDunkReleaseSound, "DunkRelease", "Dunk"},
            {&DunkSoundsController::OnPlayHeavyFootStepSound, "HeavyStep", "Dunk"},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.clip);
            (sounds.*step.call)();
            const auto playing = PlayingSounds();
            ASSERT_EQ(playing.size(), 1u);
            EXPECT_EQ(playing[0].clip, step.clip);
            EXPECT_EQ(playing[0].group, step.group);
            EXPECT_NEAR((playing[0].position - engine::Vector3{1, 2.9f, 0.3f}).Length(), 0, 1e-5f);
            StopAll();
        }
        // A court that is gone does not answer the next dunk.
        scene.DestroyImmediate(court);
        // The dunker and its hand still exist, so the silence comes from the missing court alone.
        sounds.OnPlayDunkSound();
        EXPECT_TRUE(PlayingSounds().empty());
        // Removed so that the next floor starts with a dunker of its own.
        scene.DestroyImmediate(dunker);
    }
}

} // namespace
