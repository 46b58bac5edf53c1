#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Random.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

struct Sounds : ::testing::Test {
    Sounds() {
        dir.Write("a.json", R"({"length": 0.5, "layers": [{"wave": "sine", "frequency": 440}]})");
        dir.Write("b.json", R"({"length": 0.25, "layers": [{"wave": "noise"}]})");
    }
    engine::SoundGroup Group(const json& description) {
        return engine::SoundGroup::Read(engine::DataReader(description, "Audio Player.json"), library);
    }

    qvtest::TempDir dir;
    engine::ClipLibrary library{dir.Path()};
    engine::Scene scene;
    engine::AudioEngine audio;
    engine::AudioMixer::GroupId ball = audio.mixer().AddGroup("Ball");
    engine::ScriptedRandom random{0.5, 0.25, 1.0, 0.0};
};

TEST_F(Sounds, GroupsReadRangesAndRejectSlips) {
    const engine::SoundGroup group = Group({{"clips", {"a", "b"}}, {"volume", {0.5, 1}}, {"pitch", 1.2},
                                           {"spatialBlend", 1}, {"loop", true}, {"playMode", "sequence"}});
    ASSERT_EQ(group.clips.size(), 2u);
    EXPECT_EQ(group.clips[1]->name(), "b");
    EXPECT_FLOAT_EQ(group.minVolume, 0.5f);
    EXPECT_FLOAT_EQ(group.maxVolume, 1);
    EXPECT_FLOAT_EQ(group.minPitch, 1.2f);
    EXPECT_FLOAT_EQ(group.maxPitch, 1.2f);
    EXPECT_TRUE(group.loop);
    EXPECT_EQ(group.playMode, engine::SoundPlayMode::Sequence);

    struct Case { json description; const char* message; };
    const Case cases[] = {
        {{{"clips", json::array()}}, "clips: a sound group needs at least one clip"},
        {{{"clips", {"a"}}, {"volume", {1, 0.5}}}, "volume: the range's maximum is below its minimum"},
        {{{"clips", {"a"}}, {"pitch", 0}}, "pitch"},
        {{{"clips", {"a"}}, {"playMode", "shuffle"}}, "playMode: \"shuffle\" is not one of random, sequence"},
        {{{"clips", {"missing"}}}, "missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            Group(c.description);
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST_F(Sounds, PlaysAGroupAtItsPlaceWithItsDraws) {
    engine::SoundPool pool(audio, scene, random, 2);
    engine::SoundGroup group = Group({{"clips", {"a", "b"}}, {"volume", {0.4, 0.8}}, {"pitch", {0.5, 1.5}}, {"spatialBlend", 0.7}});
    // Draws: clip 0.5 -> "b", volume 0.25 -> 0.5, pitch 1.0 -> 1.5.
    const engine::SoundController played = pool.Play(group, ball, {1, 2, 3});
    ASSERT_TRUE(played);
    const engine::AudioSource& source = *played.source();
    EXPECT_EQ(source.clip->name(), "b");
    EXPECT_FLOAT_EQ(source.volume, 0.5f);
    EXPECT_FLOAT_EQ(source.pitch, 1.5f);
    EXPECT_FLOAT_EQ(source.spatialBlend, 0.7f);
    EXPECT_EQ(source.group, ball);
    EXPECT_EQ(source.gameObject().WorldPosition(), (engine::Vector3{1, 2, 3}));
    EXPECT_TRUE(played.isPlaying());

    // A group without variation draws nothing; a sequence takes its clips in turn.
    engine::SoundGroup steady = Group({{"clips", {"a", "b"}}, {"playMode", "sequence"}});
    engine::ScriptedRandom none;
    engine::SoundPool quiet(audio, scene, none, 3);
    std::vector<std::string> order;
    for (int i = 0; i < 3; ++i) order.push_back(quiet.Play(steady, ball, {}).source()->clip->name());
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(Sounds, ControllersLetGoOfReusedSources) {
    std::vector<std::string> warnings;
    const auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { warnings.emplace_back(line); });
    engine::ScriptedRandom none;
    engine::SoundPool pool(audio, scene, none, 2);
    engine::SoundGroup shortSound = Group({{"clips", {"b"}}});
    engine::SoundGroup loop = Group({{"clips", {"a"}}, {"loop", true}});

    engine::SoundController looping = pool.Play(loop, ball, {});
    engine::SoundController first = pool.Play(shortSound, ball, {});
    EXPECT_FALSE(pool.Play(shortSound, ball, {})); // both sources are busy
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("pooled sounds are playing"), std::string::npos);

    audio.Advance(0.3f); // the short one ends; the loop plays on
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(first); // still its source until another sound takes it
    engine::SoundController second = pool.Play(shortSound, ball, {});
    ASSERT_TRUE(second);
    EXPECT_FALSE(first);
    first.Stop(); // must not stop the sound that took its source over
    EXPECT_TRUE(second.isPlaying());

    EXPECT_TRUE(looping.isPlaying());
    looping.Stop();
    EXPECT_FALSE(looping.isPlaying());
    EXPECT_EQ(pool.playingCount(), 1u);
    engine::Log::SetSink(previous);
}

} // namespace
