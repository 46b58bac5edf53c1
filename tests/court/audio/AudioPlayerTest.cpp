#include "tests/court/audio/CourtAudioFixture.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/bootstrap/TimeManager.h"
#include "court/audio/MusicManager.h"
#include "court/audio/MapAmbianceSoundFX.h"
#include "court/audio/SpectatorSoundFxPlayer.h"

#include <cmath>

namespace {

using AudioPlayer = CourtAudio;

float MusicDb(engine::AudioMixer& mixer) { return mixer.GetParameter("MusicVolume"); }

// Stinger_Big lasts 1 s and Stinger_Deal 0.5 s; the music setting 1 asks for 0 dB.
TEST_F(AudioPlayer, StingersLowerTheMusicUntilTheLastOneEnds) {
    GlobalVariablesHolder_SO::Instance().musicFXVolumeVariable.SetValue(1);
    mixer().SetParameter("MusicVolume", 0);

    ASSERT_TRUE(player().PlaySound(FxSoundType::Stinger_Big, FxSoundGroup::Stingers, true));
    Frames(0.35f);
    EXPECT_FLOAT_EQ(MusicDb(mixer()), -20);

    // A second stinger half-way through: the music stays down until it has ended too (at 1.1 s).
    Frames(0.25f);
    player().PlaySound(FxSoundType::Stinger_Deal, FxSoundGroup::Stingers, true);
    Frames(0.35f); // 0.95 s: the first one still plays
    EXPECT_FLOAT_EQ(MusicDb(mixer()), -20);
    Frames(0.1f); // 1.05 s: the first has ended, the second has not
    EXPECT_FLOAT_EQ(MusicDb(mixer()), -20);
    EXPECT_NE(player().boosterMuteMusicRoutine, 0u);

    Frames(0.1f); // the second ended at 1.1 s; the music rises over 0.2 s
    const float rising = MusicDb(mixer());
    EXPECT_GT(rising, -20);
    EXPECT_LT(rising, 0);
    Frames(0.25f);
    EXPECT_FLOAT_EQ(MusicDb(mixer()), 0);
    EXPECT_EQ(player().boosterMuteMusicRoutine, 0u);
}

TEST_F(AudioPlayer, QuietMusicSettingsAreNotLoweredFurther) {
    // 0.3 asks for 60 x log10(0.3) = -31.4 dB, already below the ducked level.
    GlobalVariablesHolder_SO::Instance().musicFXVolumeVariable.SetValue(0.3f);
    mixer().SetParameter("MusicVolume", player().originalMusicMixerVolume());
    player().PlaySound(FxSoundType::Stinger_Big, FxSoundGroup::Stingers, true);
    Frames(0.5f);
    EXPECT_NEAR(MusicDb(mixer()), 60 * std::log10(0.3f), 1e-4f);
    EXPECT_EQ(player().boosterMuteMusicRoutine, 0u);

    // A positional sound without the flag never touches the music either.
    GlobalVariablesHolder_SO::Instance().musicFXVolumeVariable.SetValue(1);
    mixer().SetParameter("MusicVolume", 0);
    player().PlaySound(FxSoundType::Stinger_Big, FxSoundGroup::Stingers, engine::Vector3{1, 2, 3}, false);
    Frames(0.5f);
    EXPECT_FLOAT_EQ(MusicDb(mixer()), 0);
}

TEST_F(AudioPlayer, CourtSoundsMuteAndComeBackToTheirLevel) {
    mixer().SetParameter("CourtSoundsVolume", -3);
    // The first restore of a run, before any mute, keeps what the mixer has.
    player().MuteCourtSounds(false);
    EXPECT_FLOAT_EQ(mixer().GetParameter("CourtSoundsVolume"), -3);
    player().MuteCourtSounds(true);
    EXPECT_FLOAT_EQ(mixer().GetParameter("CourtSoundsVolume"), -80);
    EXPECT_EQ(mixer().Gain(mixer().Group("Ball")), 0);
    player().MuteCourtSounds(true); // calls do not nest
    player().MuteCourtSounds(false);
    EXPECT_FLOAT_EQ(mixer().GetParameter("CourtSoundsVolume"), -3);
    EXPECT_GT(mixer().Gain(mixer().Group("Ball")), 0);
    // Interface sounds are not court sounds.
    player().MuteCourtSounds(true);
    EXPECT_GT(mixer().Gain(mixer().Group("Stingers")), 0);
}

TEST_F(AudioPlayer, PauseMutesEverySound) {
    PlatformServices services;
    services.audio = &audio;
    PlatformServices::Installation installed(&services);
    auto& time = AddTo<TimeManager>("TimeManager");
    time.Init();

    EventManager::PauseGame();
    EXPECT_TRUE(mixer().muted());
    EXPECT_EQ(mixer().Gain(mixer().Group("Stingers")), 0);
    EventManager::UnpauseGame();
    EXPECT_FALSE(mixer().muted());

    time.SetEnabled(false);
}

TEST_F(AudioPlayer, ANewCourtsAmbianceReplacesTheOld) {
    auto& street = AddTo<MapAmbianceSoundFX>("Street court");
    street.clipName = FxSoundType::Ambiance_StreetCourt;
    auto& beach = AddTo<MapAmbianceSoundFX>("Beach court");
    beach.clipName = FxSoundType::Ambiance_Beach;

    street.Init();
    Frames(1); // longer than the clip: it loops
    auto playing = PlayingSounds();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].clip, "Ambiance_StreetCourt");
    EXPECT_EQ(playing[0].group, "Ambiance");
    EXPECT_EQ(playing[0].spatialBlend, 0);
    EXPECT_TRUE(playing[0].bypassReverbZones);

    beach.Init();
    playing = PlayingSounds();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].clip, "Ambiance_Beach");
}

TEST_F(AudioPlayer, SpectatorsCheerFromTheirPlaceWhileOn) {
    auto& stand = AddTo<SpectatorSoundFxPlayer>("Stand", {-4, 1, 6});
    stand.spectatorClipName = FxSoundType::Spectators_2;
    Frames(kFrame); // it starts with its first frame
    auto playing = PlayingSounds();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].clip, "Spectators_2");
    EXPECT_EQ(playing[0].group, "Spectators");
    EXPECT_EQ(playing[0].position, (engine::Vector3{-4, 1, 6}));
    EXPECT_EQ(playing[0].spatialBlend, 1);
    stand.gameObject().SetActive(false);
    EXPECT_TRUE(PlayingSounds().empty());
}

TEST_F(AudioPlayer, SwitchedOffNothingPlaysAndNothingFails) {
    player().isPlayAudio = false;
    GlobalVariablesHolder_SO::Instance().musicFXVolumeVariable.SetValue(1);
    mixer().SetParameter("MusicVolume", 0);
    EXPECT_FALSE(player().PlaySound(FxSoundType::Stinger_Big, FxSoundGroup::Stingers, true));
    EXPECT_FALSE(player().PlaySound(FxSoundType::Ball_Hoop_Back, {0, 0, 0}, 1, FxSoundGroup::Ball));
    player().PlayCourtAmbianceSound(FxSoundType::Ambiance_Beach);

    auto& music = AddTo<MusicManager>("Music");
    music.InitStart();
    Frames(0.5f);
    EXPECT_TRUE(PlayingSounds().empty());
    EXPECT_FLOAT_EQ(MusicDb(mixer()), 0);
    EXPECT_EQ(music.StartIntroMusic(), 0);
}

TEST_F(AudioPlayer, MusicLoopsAndItsSecondLayerFollowTheMiniGames) {
    auto& music = AddTo<MusicManager>("Music");
    const auto music1 = mixer().Group("Music1"), music2 = mixer().Group("Music2");
    mixer().SetVolumeDb(music2, 0);
    music.InitStart();
    EXPECT_TRUE(PlayingSounds().empty()); // the loops start on a later frame

    Frames(kFrame);
    auto playing = PlayingSounds();
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_EQ(playing[0].clip, "Music_Loop_1");
    EXPECT_EQ(playing[0].group, "Music1");
    EXPECT_EQ(playing[1].clip, "Music_loop_2");
    EXPECT_EQ(playing[1].group, "Music2");
    EXPECT_TRUE(music.music2AS.isPlaying());

    // The default mix takes 2 s to settle; the loops (1 s clips) play on.
    Frames(1);
    EXPECT_GT(mixer().VolumeDb(music2), -80);
    Frames(1.1f);
    EXPECT_FLOAT_EQ(mixer().VolumeDb(music2), -80);
    EXPECT_EQ(PlayingSounds().size(), 2u);

    music.ToggleLayer2Sound(true); // a mini-game starts
    Frames(0.25f);
    EXPECT_FLOAT_EQ(mixer().VolumeDb(music2), 0);
    EXPECT_FLOAT_EQ(mixer().VolumeDb(music1), -6);

    music.ToggleLayer2Sound(false); // it ends: back over 2 s
    Frames(1);
    EXPECT_LT(mixer().VolumeDb(music2), 0);
    EXPECT_GT(mixer().VolumeDb(music2), -80);
    Frames(1.1f);
    EXPECT_FLOAT_EQ(mixer().VolumeDb(music2), -80);
    EXPECT_FLOAT_EQ(mixer().VolumeDb(music1), 0);
    EXPECT_EQ(PlayingSounds().size(), 2u);

    EXPECT_FLOAT_EQ(music.StartIntroMusic(), 1.5f);
}

} // namespace
