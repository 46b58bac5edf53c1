#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/desktop/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

engine::ClipPtr Tone(float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * engine::AudioClip::kDefaultSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 25) % 2 ? 0.3f : -0.3f;
    return std::make_shared<const engine::AudioClip>("tone", std::move(samples));
}

struct SdlAudio : ::testing::Test {
    SdlAudio() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    engine::Scene scene;
    engine::AudioEngine audio;
    engine::AudioSource& Source(float seconds) {
        auto& source = scene.CreateGameObject("speaker").AddComponent<engine::AudioSource>(audio);
        source.clip = Tone(seconds);
        return source;
    }
};

TEST_F(SdlAudio, OpensTheDummyDeviceAndQueuesEachFramesSound) {
    engine::SdlAudioOutput output;
    ASSERT_TRUE(output.Open());
    EXPECT_TRUE(output.isOpen());
    auto& source = Source(1);
    source.Play();

    // A frame's worth of mix is rendered and handed over; the voice moves on by the frame.
    output.Pump(audio, 0.1f);
    EXPECT_NEAR(source.time(), 0.1f, 1e-3f);
    EXPECT_LE(output.queuedFrames(), static_cast<std::size_t>(0.1f * engine::SdlAudioOutput::kSampleRate) + 1);

    // A long stall does not build up more than the latency bound.
    output.Pump(audio, 0.3f);
    output.Pump(audio, 0.3f);
    EXPECT_LE(output.queuedFrames(), static_cast<std::size_t>((engine::SdlAudioOutput::kMaxLatencySeconds + 0.3f) *
                                                              engine::SdlAudioOutput::kSampleRate) + 1);
    EXPECT_NEAR(source.time(), 0.7f, 1e-3f);
    output.Pump(audio, 0.35f); // past the end of the 1 s clip
    EXPECT_FALSE(source.isPlaying());
    output.Close();
    EXPECT_FALSE(output.isOpen());

    // Closed, it still keeps the voices' time.
    source.Play();
    output.Pump(audio, 0.25f);
    EXPECT_NEAR(source.time(), 0.25f, 1e-3f);
}

TEST_F(SdlAudio, OpenForMakesTheDeviceTheEnginesOutput) {
    auto& source = Source(0.5f);
    source.Play();
    ASSERT_TRUE(engine::SdlAudioOutput::OpenFor(audio));
    audio.Update(0.2f);
    EXPECT_NEAR(source.time(), 0.2f, 1e-3f);
    audio.SetOutput(nullptr); // closes the device
    audio.Update(0.2f);
    EXPECT_NEAR(source.time(), 0.4f, 1e-3f);
}

} // namespace
