/*
 * Drives the audio engine without a sound device: Advance moves playback by seconds, and Render
 * does so by the samples it produces. Sources play through voices of the engine, and what is heard
 * is the clip times the source, distance and mixer group gains. Most checks use constant clips, so
 * a single rendered sample reveals the product of those gains. Log lines go to a list that the
 * tests read for warnings.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::AudioSource;

constexpr int kRate = engine::AudioClip::kDefaultSampleRate;

// A constant clip: whatever is rendered is its level times the gains, which makes them readable.
engine::ClipPtr Level(float seconds, float level = 0.5f) {
    // The cast drops any fraction of a sample, so 0.5 s becomes 11025 samples.
    return std::make_shared<const engine::AudioClip>(
        "level", std::vector<float>(static_cast<std::size_t>(seconds * kRate), level));
}

// Member order matters here. The group id comes from the engine's mixer, so the engine is declared
// before it, and the warnings list exists before the sink that writes to it. The scene is declared
// before the engine and is destroyed after it, so sources may outlive the engine they play on.
struct AudioPlayback : ::testing::Test {
    engine::Scene scene;
    engine::AudioEngine audio;
    engine::AudioMixer::GroupId sfx = audio.mixer().AddGroup("SFX");
    std::vector<std::string> warnings;
    engine::Log::Sink previous = engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
        warnings.emplace_back(line);
    });
    ~AudioPlayback() override { engine::Log::SetSink(previous); }

    // The scene owns the object, so the returned reference is good until that object is destroyed.
    AudioSource& Source(engine::ClipPtr clip, engine::Vector3 at = {}) {
        auto& object = scene.CreateGameObject("source");
        object.localPosition = at;
        auto& source = object.AddComponent<AudioSource>(audio);
        source.clip = std::move(clip);
        source.group = sfx;
        return source;
    }
    // The first sample of a rendered block.
    float RenderOne() {
        // This also moves playback on by one sample, about 0.00005 s, which is too little to
        // disturb the checks around it.
        float out = 0;
        audio.Render(&out, 1, kRate);
        return out;
    }
};

TEST_F(AudioPlayback, PlayingEndsAtTheClipLengthOverPitch) {
    struct Case { float pitch; float seconds; };
    for (const Case c : {Case{1, 1}, Case{2, 0.5f}, Case{0.5f, 2}}) {
        SCOPED_TRACE(c.pitch);
        auto& source = Source(Level(1));
        source.pitch = c.pitch;
        source.Play();
        // At pitch 2 the one-second clip lasts 0.5 s. After 0.49 s the clip position is 0.98, and
        // the next 0.02 s carry it past the end, where the position returns to 0.
        audio.Advance(c.seconds - 0.01f);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_NEAR(source.time(), (c.seconds - 0.01f) * c.pitch, 1e-4f);
        audio.Advance(0.02f);
        EXPECT_FALSE(source.isPlaying());
        EXPECT_EQ(source.time(), 0);
    }
}

TEST_F(AudioPlayback, TimeKeepsToUnscaledFramesAndLoopsWrap) {
    engine::Loop loop(scene);
    audio.AttachTo(loop);
    auto& source = Source(Level(1));
    source.loop = true;
    source.Play();
    // With scaled time stopped, 75 frames of 0.02 s still play 1.5 s, which wraps the one-second
    // clip to 0.5. The scale is global state, so it is put back straight after the loop.
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 75; ++i) loop.RunFrame(1.f / 50);
    engine::Time::SetTimeScale(1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, 1e-3f);

    source.SetLoop(false);
    // Another 0.6 s is more than the 0.5 s left, so the clip ends once looping is off.
    for (int i = 0; i < 30; ++i) loop.RunFrame(1.f / 50);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioPlayback, OneShotsOverlapAndStopWithTheirSource) {
    auto& source = Source(Level(1, 0.2f));
    source.Play();
    source.PlayOneShot(Level(0.5f, 0.2f));
    audio.Advance(0.25f);
    source.PlayOneShot(Level(0.5f, 0.2f), 0.5f);
    EXPECT_EQ(audio.playingVoiceCount(), 3u);
    // The clip and the first one-shot count in full and the second at half, giving 0.5 in total.
    // The low level of 0.2 keeps this sum within full scale.
    EXPECT_NEAR(RenderOne(), 0.2f * (1 + 1 + 0.5f), 1e-5f);

    // The first one-shot ends; the source's own clip and the later one play on.
    audio.Advance(0.3f);
    // At 0.55 s the first one-shot has passed its 0.5 s, while the second has played 0.3 s and the
    // clip has 0.45 s to go.
    EXPECT_EQ(audio.playingVoiceCount(), 2u);
    EXPECT_TRUE(source.isPlaying());

    source.Stop();
    EXPECT_EQ(audio.playingVoiceCount(), 0u);

    // A source's volume counts up to 1: a hard contact asking for more is heard at full volume.
    source.volume = 2.5f;
    source.Play();
    EXPECT_NEAR(RenderOne(), 0.2f, 1e-5f);
}

TEST_F(AudioPlayback, SourcesGoSilentWhenDisabledOrDestroyed) {
    auto& disabled = Source(Level(1));
    disabled.Play();
    disabled.SetEnabled(false);
    EXPECT_FALSE(disabled.isPlaying());
    // Play on a disabled source starts nothing and logs a warning.
    disabled.Play();
    EXPECT_FALSE(disabled.isPlaying());
    EXPECT_FALSE(warnings.empty());

    auto& destroyed = Source(Level(1));
    destroyed.PlayOneShot(Level(1));
    // The reference to the source dangles after this line, so the checks go through the engine.
    scene.DestroyImmediate(destroyed.gameObject());
    EXPECT_EQ(audio.playingVoiceCount(), 0u);
    EXPECT_EQ(RenderOne(), 0);
}

TEST_F(AudioPlayback, BusyVoicesRefuseNewSounds) {
    engine::AudioEngine small(2);
    auto& object = scene.CreateGameObject("crowd");
    // Made by hand, because the fixture's helper would attach the source to the fixture's own
    // engine.
    auto& source = object.AddComponent<AudioSource>(small);
    for (int i = 0; i < 3; ++i) source.PlayOneShot(Level(1));
    EXPECT_EQ(small.playingVoiceCount(), 2u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("voices are busy"), std::string::npos);
    // The source outlives this engine: it must go quiet, not reach for it.
}

TEST_F(AudioPlayback, RenderedToneSoundsUnlessItsGroupIsSilent) {
    const auto tone = engine::ClipSynth::Build(
        "tone", engine::ClipSynth::Read(engine::DataReader(
                    {{"length", 0.5}, {"layers", {{{"wave", "sine"}, {"frequency", 440}}}}}, "tone.json")));
    auto& source = Source(tone);
    std::vector<float> block(2205);
    auto rms = [&] {
        double sum = 0;
        for (const float s : block) sum += s * s;
        return std::sqrt(sum / static_cast<double>(block.size()));
    };
    source.Play();
    audio.Render(block.data(), block.size(), kRate);
    // The block holds 44 whole cycles of 440 Hz, so the mean square of the full-scale sine is one
    // half.
    EXPECT_NEAR(rms(), std::sqrt(0.5), 0.01);
    EXPECT_NEAR(source.time(), 0.1f, 1e-4f);

    audio.mixer().SetVolumeDb(sfx, -80);
    // Silent and muted blocks still move the clip on by 0.1 s each, which leaves 0.2 s of the tone
    // for the last block.
    audio.Render(block.data(), block.size(), kRate);
    EXPECT_EQ(rms(), 0);
    EXPECT_TRUE(source.isPlaying());

    audio.mixer().SetVolumeDb(sfx, 0);
    audio.mixer().SetMuted(true);
    audio.Render(block.data(), block.size(), kRate);
    EXPECT_EQ(rms(), 0);

    // The remaining 0.2 s at four times the rate end halfway through the block; silence follows.
    audio.mixer().SetMuted(false);
    source.pitch = 4;
    audio.Render(block.data(), block.size(), kRate);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(block.back(), 0);
}

TEST_F(AudioPlayback, PositionalRolloffFromTheListener) {
    auto& ears = scene.CreateGameObject("camera");
    ears.localPosition = {10, 0, 0};
    auto& listener = ears.AddComponent<engine::AudioListener>(audio);
    ASSERT_TRUE(listener.isCurrent());

    struct Case { float blend; float distance; float gain; };
    // The gains fit one over the distance, held between 1 and 50, mixed with full level by the
    // blend. At distance 4 and blend 0.5 that is 0.5 + 0.5 × 0.25 = 0.625.
    for (const Case c : {Case{0, 20, 1}, Case{1, 0.5f, 1}, Case{1, 4, 0.25f}, Case{0.5f, 4, 0.625f},
                         Case{1, 200, 1.f / 50}}) {
        SCOPED_TRACE(testing::Message() << c.blend << " at " << c.distance);
        auto& source = Source(Level(1), {10, 0, c.distance});
        source.spatialBlend = c.blend;
        source.Play();
        EXPECT_NEAR(RenderOne(), 0.5f * c.gain, 1e-5f);
        // Without the stop, this source would add to the sample rendered for the next case.
        source.Stop();
    }

    // Without a listener, distances are measured from the world origin.
    ears.SetActive(false);
    auto& source = Source(Level(1), {0, 2, 0});
    source.spatialBlend = 1;
    source.Play();
    // Two units from the origin halve the level of 0.5. Measured from the camera's old place, the
    // distance would be over 10 and the result near 0.05.
    EXPECT_NEAR(RenderOne(), 0.25f, 1e-5f);
}

} // namespace
