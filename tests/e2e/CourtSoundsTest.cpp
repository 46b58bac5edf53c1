// The court as a player hears it in the running game: the shown court's ambiance and crowds play
// at the levels the player saved, each court plays its own ambiance, and a court part's level-up
// plays the long stinger.
#include "tests/host/HeadlessGame.h"

#include "core/data/AllMaps_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "court/audio/AudioPlayer_SO.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

std::set<std::string> PlayingClips(GameHost& host) {
    std::set<std::string> playing;
    if (const engine::GameObject* sounds = host.scene().Find("Sounds"))
        for (const engine::GameObject* sound : sounds->children())
            if (const auto* source = sound->GetComponent<engine::AudioSource>(); source && source->isPlaying())
                playing.insert(source->clip->name());
    return playing;
}

TEST(CourtSounds, TheShownCourtPlaysItsAmbianceAndCrowdsAtTheSavedLevels) {
    engine::MemoryPreferenceStore store;
    {
        HeadlessGame first(store);
        first.StartUp();
        GlobalVariablesHolder_SO::Instance().musicFXVolumeVariable.SetValue(0.5f);
        GlobalVariablesHolder_SO::Instance().soundFXVolumeVariable.SetValue(0.25f);
        SaveManager::SaveGlobalGameData(true);
    }
    HeadlessGame game(store);
    game.StartUp();
    for (int i = 0; i < 30; ++i) game.Frame();
    const auto playing = PlayingClips(*game.host);
    EXPECT_TRUE(playing.contains("ambiance_street")) << "the first court is the street court";
    for (const char* crowd : {"crowd_1", "crowd_2", "crowd_3"}) EXPECT_TRUE(playing.contains(crowd)) << crowd;

    engine::AudioMixer& mixer = game.host->audio().mixer();
    EXPECT_NEAR(mixer.GetParameter("MusicVolume"), engine::AudioMixer::VolumeSettingToDb(0.5f), 1e-3);
    EXPECT_NEAR(mixer.GetParameter("SoundFXVolume"), engine::AudioMixer::VolumeSettingToDb(0.25f), 1e-3);

    // A court part rolls over to its next level: the long stinger plays and the music ducks, then
    // comes back to the saved level once it has ended.
    Map_SO* court = AllMaps_SO::Instance().Map_SOs().front();
    const int level = court->upgradeLevels.floorLevel.Value();
    while (court->upgradeLevels.floorLevel.Value() == level) EventManager::UpgradeMap(court, MapUpgradeType::FLOOR);
    game.Frame();
    EXPECT_TRUE(PlayingClips(*game.host).contains("stinger_long"));
    for (int i = 0; i < 30; ++i) game.Frame();
    EXPECT_NEAR(mixer.GetParameter("MusicVolume"), -20, 1e-3) << "lowered while the stinger plays";
    for (int i = 0; i < 60 * 8 && PlayingClips(*game.host).contains("stinger_long"); ++i) game.Frame();
    for (int i = 0; i < 30; ++i) game.Frame();
    EXPECT_NEAR(mixer.GetParameter("MusicVolume"), engine::AudioMixer::VolumeSettingToDb(0.5f), 1e-3);
}

// With no sound device nothing is heard, so nothing is synthesised: not at start-up, and not for
// the sounds that play with the court (the ambiance and crowds run their time all the same).
TEST(CourtSounds, AGameWithoutASoundDeviceSynthesisesNoClip) {
    engine::MemoryPreferenceStore store;
    HeadlessGame game(store);
    game.StartUp();
    for (int i = 0; i < 30; ++i) game.Frame();
    std::size_t playing = 0;
    if (const engine::GameObject* sounds = game.host->scene().Find("Sounds"))
        for (const engine::GameObject* sound : sounds->children())
            if (const auto* source = sound->GetComponent<engine::AudioSource>(); source && source->isPlaying()) {
                ++playing;
                EXPECT_FALSE(source->clip->synthesised()) << source->clip->name();
            }
    EXPECT_GE(playing, 4u) << "the ambiance and the crowds";
}

// Every court carries one ambiance of its own; a court switch replaces the one that plays.
TEST(CourtSounds, EachCourtPlaysItsOwnAmbiance) {
    engine::MemoryPreferenceStore store;
    HeadlessGame game(store);
    game.StartUp();
    const std::set<std::string> ambiances{"ambiance_street", "ambiance_brooklyn", "ambiance_beach",
                                          "ambiance_canyon", "ambiance_stadium"};
    std::set<std::string> heard;
    const int courts = static_cast<int>(AllMaps_SO::Instance().Map_SOs().size());
    for (int index = 0; index < courts; ++index) {
        EventManager::LoadMap(index);
        for (int i = 0; i < 120; ++i) game.Frame();
        std::set<std::string> playing;
        for (const std::string& clip : PlayingClips(*game.host))
            if (ambiances.contains(clip)) playing.insert(clip);
        ASSERT_EQ(playing.size(), 1u) << "court " << index << " plays one ambiance";
        EXPECT_TRUE(heard.insert(*playing.begin()).second) << *playing.begin() << " on two courts";
    }
}

} // namespace
