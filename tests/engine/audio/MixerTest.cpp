/*
 * Checks a tree of volume groups under a master, where levels are kept in decibels and the gain of
 * a group is the product of the linear gains from it up to the master. Levels change directly,
 * through named parameters or by snapshots, and ramps and transitions move on when Advance is
 * called. The last test builds the same structure from JSON and checks that errors name the field
 * at fault.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using engine::AudioMixer;

TEST(Mixer, DecibelsToLinear) {
    struct Case { float db; float linear; };
    // Twenty decibels are a factor of ten, so -20 gives 0.1. At -80 the formula would still give
    // 0.0001, but the result is cut to exactly 0; -79.9 shows that the cut does not start earlier.
    for (const Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-40, 0.01f}, Case{20, 10},
                         Case{-79.9f, 1.0116e-4f}, Case{-80, 0}, Case{-1000, 0}}) {
        SCOPED_TRACE(c.db);
        EXPECT_NEAR(AudioMixer::DbToLinear(c.db), c.linear, c.linear * 1e-3f + 1e-9f);
    }
    EXPECT_NEAR(AudioMixer::LinearToDb(0.5f), -6.0206f, 1e-3f);
    EXPECT_EQ(AudioMixer::LinearToDb(0), AudioMixer::kSilentDb);
}

TEST(Mixer, VolumeSettingToDecibels) {
    EXPECT_FLOAT_EQ(AudioMixer::VolumeSettingToDb(1), 0);
    // A tenth of the setting is -60 dB, a gain of 0.001, where a plain linear conversion would
    // give -20 dB.
    EXPECT_FLOAT_EQ(AudioMixer::VolumeSettingToDb(0.1f), -60);
    EXPECT_FLOAT_EQ(AudioMixer::VolumeSettingToDb(0.005f), AudioMixer::kSilentDb) << "below 0.01: silent";
    EXPECT_FLOAT_EQ(AudioMixer::VolumeSettingToDb(0), AudioMixer::kSilentDb);
}

// Groups are added in declaration order, and a parent has to exist before its children name it.
// Music2 starts out silent.
struct MixerTree : ::testing::Test {
    AudioMixer mixer;
    AudioMixer::GroupId music = mixer.AddGroup("Music");
    AudioMixer::GroupId music1 = mixer.AddGroup("Music1", "Music");
    AudioMixer::GroupId music2 = mixer.AddGroup("Music2", "Music", -80);
    AudioMixer::GroupId sfx = mixer.AddGroup("SFX");
};

TEST_F(MixerTree, GainsMultiplyDownTheTree) {
    mixer.SetVolumeDb(AudioMixer::kMaster, -6.0206f);
    mixer.SetVolumeDb(music, -6.0206f);
    // The master and Music each halve the signal, which leaves a quarter for Music1. SFX hangs
    // directly under the master and is halved once.
    EXPECT_NEAR(mixer.Gain(music1), 0.25f, 1e-4f);
    EXPECT_NEAR(mixer.Gain(sfx), 0.5f, 1e-4f);
    EXPECT_EQ(mixer.Gain(music2), 0);

    mixer.SetVolumeDb(music, -200);
    // Levels below the silent level are stored as the silent level, so -200 reads back as -80.
    EXPECT_EQ(mixer.VolumeDb(music), AudioMixer::kSilentDb);
    EXPECT_EQ(mixer.Gain(music1), 0);

    mixer.SetMuted(true);
    EXPECT_EQ(mixer.Gain(sfx), 0);
    // Muting leaves the stored levels alone, so the earlier gain returns.
    mixer.SetMuted(false);
    EXPECT_NEAR(mixer.Gain(sfx), 0.5f, 1e-4f);
}

TEST_F(MixerTree, GroupNamesAreCheckedAndUnique) {
    EXPECT_EQ(mixer.Group("Music1"), music1);
    EXPECT_EQ(mixer.Parent(music1), music);
    EXPECT_FALSE(mixer.FindGroup("UI"));
    EXPECT_THROW(mixer.AddGroup("Music"), std::invalid_argument);
    // An unknown parent is refused, as is a name already in use.
    EXPECT_THROW(mixer.AddGroup("UI", "Interface"), std::invalid_argument);
}

TEST_F(MixerTree, ParametersSetGetAndRamp) {
    mixer.ExposeParameter("MusicVolume", music);
    mixer.SetParameter("MusicVolume", -12);
    EXPECT_EQ(mixer.GetParameter("MusicVolume"), -12);
    // The parameter is another way to the group's own level, not a separate gain.
    EXPECT_EQ(mixer.VolumeDb(music), -12);
    EXPECT_THROW(mixer.SetParameter("Nope", 0), std::invalid_argument);
    EXPECT_THROW(mixer.GetParameter("Nope"), std::invalid_argument);

    mixer.RampParameter("MusicVolume", -20, 0.4f);
    mixer.Advance(0.2f);
    // Ramps are linear in decibels: half of the 0.4 s covers half of the way from -12 to -20. The
    // longer step that follows stops on the target and does not overshoot.
    EXPECT_NEAR(mixer.GetParameter("MusicVolume"), -16, 1e-4f);
    mixer.Advance(1);
    EXPECT_EQ(mixer.GetParameter("MusicVolume"), -20);

    // A set during a ramp wins over the rest of the ramp.
    mixer.RampParameter("MusicVolume", 0, 1);
    mixer.Advance(0.5f);
    mixer.SetParameter("MusicVolume", -30);
    mixer.Advance(1);
    EXPECT_EQ(mixer.GetParameter("MusicVolume"), -30);
}

TEST_F(MixerTree, SnapshotTransition) {
    mixer.AddSnapshot("Default", {{music1, 0}, {music2, -80}});
    // This snapshot also names Music, whose level is exposed as a parameter below, and transitions
    // must then leave it alone. Otherwise the first second would have taken it from -3 to -21.5.
    mixer.AddSnapshot("Layer2", {{music1, -10}, {music2, 0}, {music, -40}});
    mixer.ExposeParameter("MusicVolume", music);
    mixer.SetParameter("MusicVolume", -3);

    mixer.TransitionTo("Layer2", 2);
    mixer.Advance(1);
    EXPECT_NEAR(mixer.VolumeDb(music1), -5, 1e-4f);
    EXPECT_NEAR(mixer.VolumeDb(music2), -40, 1e-4f);
    // Turning back halfway starts from where the mix is.
    mixer.TransitionTo("Default", 1);
    mixer.Advance(0.5f);
    // The turn began at -5 and -40, so half of the one-second transition gives -2.5 and -60.
    EXPECT_NEAR(mixer.VolumeDb(music1), -2.5f, 1e-4f);
    EXPECT_NEAR(mixer.VolumeDb(music2), -60, 1e-4f);
    mixer.Advance(5);
    EXPECT_EQ(mixer.VolumeDb(music1), 0);
    EXPECT_EQ(mixer.VolumeDb(music2), -80);
    // The exposed music level is the player's, not the snapshot's.
    EXPECT_EQ(mixer.GetParameter("MusicVolume"), -3);

    mixer.TransitionTo("Layer2", 0);
    // A transition of zero length takes effect at once, without a call to Advance.
    EXPECT_EQ(mixer.VolumeDb(music2), 0);
    EXPECT_THROW(mixer.TransitionTo("Missing", 1), std::invalid_argument);
}

TEST(Mixer, ConfiguredFromData) {
    const nlohmann::json description = {
        {"groups", {{{"name", "Music"}, {"volume", -3}}, {{"name", "Music1"}, {"parent", "Music"}}}},
        {"parameters", {{{"name", "MusicVolume"}, {"group", "Music"}}}},
        {"snapshots", {{{"name", "Default"}, {"volumes", {{{"group", "Music1"}, {"volume", -6}}}}}}},
    };
    AudioMixer mixer;
    mixer.Configure(engine::DataReader(description, "mixer.json"));
    EXPECT_EQ(mixer.Parent(mixer.Group("Music1")), mixer.Group("Music"));
    // Nothing has set the parameter yet, so it reads the volume given to its group.
    EXPECT_EQ(mixer.GetParameter("MusicVolume"), -3);
    mixer.TransitionTo("Default", 0);
    EXPECT_EQ(mixer.VolumeDb(mixer.Group("Music1")), -6);

    struct Case { nlohmann::json description; std::string message; };
    // The paths in the messages count list entries from 0. The name Master is refused because a
    // new mixer already has that group.
    const Case cases[] = {
        {{{"groups", {{{"name", "A"}, {"parent", "B"}}}}}, "mixer.json: groups[0].parent: no mixer group \"B\""},
        {{{"groups", {{{"name", "Master"}}}}}, "mixer.json: groups[0].name: mixer group \"Master\" already exists"},
        {{{"parameters", {{{"name", "X"}, {"group", "Music"}}}}}, "mixer.json: parameters[0].group: no mixer group"},
        {{{"snapshots", {{{"name", "S"}, {"volumes", {{{"group", "Master"}, {"volume", 30}}}}}}}},
         "mixer.json: snapshots[0].volumes[0].volume: 30 is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description.dump());
        // A new mixer for each case keeps groups from an earlier description out of the next one.
        AudioMixer fresh;
        try {
            fresh.Configure(engine::DataReader(c.description, "mixer.json"));
            ADD_FAILURE() << "accepted";
        } catch (const engine::AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
