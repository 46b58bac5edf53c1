// The balls', the figures' and the court upgrades' sounds reach the connected sound player on
// their routes.
#include "tests/court/audio/CourtAudioFixture.h"

#include "court/ball/BallSounds.h"
#include "court/audio/BallCollisionSoundFxPlayerOnGround.h"
#include "court/figures/FigureSounds.h"
#include "economy/courts/CourtUpgradeSound.h"

namespace {

using CourtSoundOutputs = CourtAudio;

// Nothing is installed here: the fixture's Connect already made the sound player answer
// BallSounds::Current(). The ids, the route and the place are checked through that interface
// alone.
TEST_F(CourtSoundOutputs, CriticalBallSoundsPlayOnTheBallRouteWhereTheBallIs) {
    // Fixture clips are named after their sound type, so a ball sound mapped to the wrong type
    // shows up as a wrong clip name.
    struct Case { BallSounds::Sound sound; const char* clip; };
    const Case cases[] = {
        {BallSounds::Sound::Critical_Shoot, "Critical_Shoot"},
        {BallSounds::Sound::Critical_Shoot_Ball_Flight, "Critical_Shoot_Ball_Flight"},
        {BallSounds::Sound::Critical_Shoot_Score, "Critical_Shoot_Score"},
        {BallSounds::Sound::Critical_Shoot_Score_Flash, "Critical_Shoot_Score_Flash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        // A non-zero id means that a sound started; 0 is what a caller gets when nothing plays.
        EXPECT_NE(BallSounds::Current().PlayBallSound(c.sound, {-2, 2, 1}), 0u);
        const auto playing = PlayingSounds();
        ASSERT_EQ(playing.size(), 1u);
        EXPECT_EQ(playing[0].clip, c.clip);
        EXPECT_EQ(playing[0].group, "Ball");
        EXPECT_EQ(playing[0].position, (engine::Vector3{-2, 2, 1}));
        EXPECT_FALSE(playing[0].bypassReverbZones) << "a sound in the court, not a flat one";
        StopAll();
    }
}

// The flight sound follows its ball while it plays; once its source serves another sound, moving
// the old one must not drag the new one along.
TEST_F(CourtSoundOutputs, TheFlightSoundFollowsItsBallUntilItsSourcePlaysAnotherSound) {
    BallSounds& sounds = BallSounds::Current();
    // The id belongs to this one playback and not to the source, which the pool may hand to
    // another sound later.
    const BallSounds::SoundId flight = sounds.PlayBallSound(BallSounds::Sound::Critical_Shoot_Ball_Flight, {-4, 2, 0});
    sounds.MoveSound(flight, {0, 3.5f, 0});
    ASSERT_EQ(PlayingSounds().size(), 1u);
    EXPECT_EQ(PlayingSounds()[0].position, (engine::Vector3{0, 3.5f, 0}));

    StopAll();
    // With the flight sound stopped, its source is free for this one. If the old id still reached
    // the source, the move below would carry the score sound to (5, 5, 5).
    sounds.PlayBallSound(BallSounds::Sound::Critical_Shoot_Score, {1, 3.3f, 0});
    sounds.MoveSound(flight, {5, 5, 5});
    // Id 0 names no sound, so a ball whose sound did not start can pass it on without a check.
    sounds.MoveSound(0, {5, 5, 5});
    ASSERT_EQ(PlayingSounds().size(), 1u);
    EXPECT_EQ(PlayingSounds()[0].position, (engine::Vector3{1, 3.3f, 0}));
}

TEST_F(CourtSoundOutputs, FigureSoundsPlayOnThePlayerRouteAndTheBounceReachesTheGround) {
    struct Case { FigureSounds::Sound sound; const char* clip; };
    const Case cases[] = {
        {FigureSounds::Sound::Player_Ground_Touch_Beton, "Player_Ground_Touch_Beton"},
        {FigureSounds::Sound::Player_Ground_Touch_Breath, "Player_Ground_Touch_Breath"},
        {FigureSounds::Sound::Player_Shoot_Hand, "Player_Shoot_Hand"},
        {FigureSounds::Sound::PlayerTired, "PlayerTired"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        // No id is read here, so the pool is the place to see what started.
        FigureSounds::Current().PlayPlayerSound(c.sound, {-3, 0, 2});
        const auto playing = PlayingSounds();
        ASSERT_EQ(playing.size(), 1u);
        EXPECT_EQ(playing[0].clip, c.clip);
        EXPECT_EQ(playing[0].group, "Player");
        EXPECT_EQ(playing[0].position, (engine::Vector3{-3, 0, 2}));
        StopAll();
    }

    // The bounce needs a ground in the scene: the figure only reports where the ball landed, and
    // the ground picks the clip for its floor and the Ball route. It is added after the loop, as
    // the player sounds do not depend on it.
    AddTo<BallCollisionSoundFxPlayerOnGround>("Ground");
    FigureSounds::Current().BallHitGroundFromAnimation({-3, 0.1f, 2});
    const auto playing = PlayingSounds();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].clip, "Ball_Ground_Parke");
    EXPECT_EQ(playing[0].group, "Ball");
    EXPECT_FLOAT_EQ(playing[0].volume, 1);
}

// A court part's level-up: the long stinger, flat, on the Stingers route, with the music lowered
// while it plays (the music setting 1 asks for 0 dB).
TEST_F(CourtSoundOutputs, TheCourtUpgradeStingerPlaysFlatAndLowersTheMusic) {
    // The setting has to ask for more than the lowered level of -20 dB, otherwise the music would
    // be left as it is and the last check would show nothing.
    GlobalVariablesHolder_SO::Instance().musicFXVolumeVariable.SetValue(1);
    mixer().SetParameter("MusicVolume", 0);
    CourtUpgradeSound::Current().PlaySound(CourtUpgradeSound::StingerLong, CourtUpgradeSound::StingersGroup, true);
    const auto playing = PlayingSounds();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].clip, "Stinger_Long");
    EXPECT_EQ(playing[0].group, "Stingers");
    EXPECT_TRUE(playing[0].bypassReverbZones) << "a flat sound";
    // 21 frames, enough for the fade down to have reached its end. The music moves only as frames
    // run, so checking right after PlaySound would be too early.
    Frames(0.35f);
    EXPECT_FLOAT_EQ(mixer().GetParameter("MusicVolume"), -20);
}

// Without a connected player the balls, figures and court upgrades are silent again.
TEST_F(CourtSoundOutputs, DisconnectingThePlayerSilencesTheBallsAndFigures) {
    // The fixture's destructor disconnects again, so a second call must be harmless.
    player().Disconnect();
    // The ball interface reports the silence itself with id 0. The other two calls return nothing
    // that is checked, so the empty pool speaks for them.
    EXPECT_EQ(BallSounds::Current().PlayBallSound(BallSounds::Sound::Critical_Shoot, {}), 0u);
    FigureSounds::Current().PlayPlayerSound(FigureSounds::Sound::Player_Shoot_Hand, {});
    CourtUpgradeSound::Current().PlaySound(CourtUpgradeSound::StingerLong, CourtUpgradeSound::StingersGroup, true);
    EXPECT_TRUE(PlayingSounds().empty());
}

} // namespace
