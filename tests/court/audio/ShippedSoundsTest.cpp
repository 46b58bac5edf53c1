#include "tests/court/audio/CourtAudioFixture.h"

#include "court/audio/BallCollisionSoundFxPlayerOnRim.h"
#include "engine/audio/AudioListener.h"

#include <cmath>
#include <vector>

namespace {

struct ShippedSounds : CourtAudio {
    ShippedSounds() : CourtAudio(true) {}
};

double Rms(const std::vector<float>& block, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += block[i] * block[i];
    return std::sqrt(sum / static_cast<double>(count));
}

// Every sound of the game has an entry and a clip that is not silent.
TEST_F(ShippedSounds, EverySoundTypePlaysSomething) {
    for (const auto& [type, name] : kFxSoundTypeNames) {
        SCOPED_TRACE(std::string(name));
        const engine::SoundController playing = player().PlaySound(type, FxSoundGroup::UI, false);
        ASSERT_TRUE(playing);
        const engine::AudioClip& clip = *playing.source()->clip;
        float peak = 0;
        for (const float s : clip.samples()) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.05f) << clip.name();
        StopAll();
    }
}

// The music loops run for the whole game: their end must join their start without a click, that
// is no larger a step than the clip takes anywhere inside.
TEST_F(ShippedSounds, MusicLoopsJoinWithoutAStep) {
    for (FxSoundType type : {FxSoundType::Music_Loop_1, FxSoundType::Music_loop_2}) {
        const engine::SoundController playing = player().PlaySound(type, FxSoundGroup::Music1, false);
        ASSERT_TRUE(playing);
        EXPECT_TRUE(playing.source()->loop);
        const auto samples = playing.source()->clip->samples();
        float largest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
        EXPECT_LE(std::abs(samples.front() - samples.back()), largest) << playing.source()->clip->name();
        StopAll();
    }
}

// Three seconds of court: a ball hits the rim every half second, heard from a camera in front of
// the hoop; every half second of the rendered mix carries sound.
TEST_F(ShippedSounds, RimHitsAreHeardInTheRenderedMix) {
    mixer().SetParameter("MusicVolume", -80);
    auto& camera = scene.CreateGameObject("Main Camera");
    camera.localPosition = {-6, 2.5f, 0};
    camera.AddComponent<engine::AudioListener>(audio);
    auto& rim = AddTo<BallCollisionSoundFxPlayerOnRim>("Rim", {1, 3.3f, 0});
    auto& front = scene.CreateGameObject("RimFront", &rim.gameObject());
    rim.collidersPositions[front.GetObjectId()] = RimColliderPosition::Front;
    auto& ball = scene.CreateGameObject("Ball");

    constexpr int kRate = 22050;
    constexpr std::size_t kHalf = kRate / 2;
    std::vector<float> mix(kRate * 3);
    for (std::size_t at = 0; at < mix.size(); at += kHalf) {
        BallContact contact;
        contact.point = {0.8f, 3.3f, 0};
        contact.relativeVelocity = {0, -4, 1};
        contact.ball = ball.GetObjectId();
        contact.ballPlayerId = kActivePlayer;
        contact.thisCollider = front.GetObjectId();
        loop.RunFrame(0.5f); // game time for the rim's guard
        rim.OnBallContact(contact);
        audio.Render(mix.data() + at, kHalf, kRate);
        EXPECT_GT(Rms(mix, at, kHalf), 0.005) << "half second " << at / kHalf;
    }

    // Muted under a full-screen panel, the same hit renders silence.
    player().MuteCourtSounds(true);
    std::vector<float> muted(kHalf);
    loop.RunFrame(0.5f);
    BallContact contact;
    contact.point = {0.8f, 3.3f, 0};
    contact.ball = ball.GetObjectId();
    contact.thisCollider = front.GetObjectId();
    rim.OnBallContact(contact);
    audio.Render(muted.data(), muted.size(), kRate);
    EXPECT_EQ(Rms(muted, 0, muted.size()), 0);
}

} // namespace
