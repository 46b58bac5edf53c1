// A booster prop speaks in the running game: its voice plays from the prop as it arrives, the
// music goes down while it plays, and both the voice and the lowered music end with the prop.
#include "tests/host/HeadlessGame.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "court/audio/AudioPlayer_SO.h"
#include "court/audio/BoosterSoundController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool IsPlaying(GameHost& host, const std::string& clip) {
    if (const engine::GameObject* sounds = host.scene().Find("Sounds"))
        for (const engine::GameObject* sound : sounds->children())
            if (const auto* source = sound->GetComponent<engine::AudioSource>();
                source && source->isPlaying() && source->clip->name() == clip)
                return true;
    return false;
}

TEST(BoosterVoice, APropsVoicePlaysWithTheMusicLoweredAndBothEndWhenThePropGoes) {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    game.StartUp();
    for (int i = 0; i < 60; ++i) game.Frame();
    Card_Booster_SO* dj = nullptr;
    for (Card_Booster_SO* card : AllBoosterCards_SO::Instance().BoosterCards())
        if (card->GetBoosterType() == BoosterType::DJ) dj = card;
    ASSERT_NE(dj, nullptr);
    dj->CardCount().SetValue(1);
    Map_SO* court = EventManager::GetActiveMap();
    ASSERT_NE(court, nullptr);
    engine::AudioMixer& mixer = game.host->audio().mixer();
    const float music = AudioPlayer_SO::Instance().originalMusicMixerVolume();
    ASSERT_GT(music, AudioPlayer_SO::Instance().mutedMusicMixerVolume) << "the music plays loud enough to lower";
    ASSERT_NEAR(mixer.GetParameter("MusicVolume"), music, 1e-3);

    EventManager::UseMapBooster(dj, court);
    int frames = 0;
    for (; frames < 120 && !IsPlaying(*game.host, "voice_dj"); ++frames) game.Frame();
    ASSERT_TRUE(IsPlaying(*game.host, "voice_dj")) << "the DJ's prop came and speaks";
    const BoosterSoundController* voice = game.host->scene().FindObjectOfType<BoosterSoundController>();
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->soundFxPlacement, SoundFXPlacement::Court);

    // The booster ends as its 0.7 s voice starts: the prop leaves with its despawn effect and goes
    // half a second later, while the voice would still speak.
    EventManager::BoosterEnded(dj);
    for (int i = 0; i < 20; ++i) game.Frame(); // a third of a second: the music has gone down
    EXPECT_TRUE(IsPlaying(*game.host, "voice_dj"));
    EXPECT_NEAR(mixer.GetParameter("MusicVolume"), AudioPlayer_SO::Instance().mutedMusicMixerVolume, 1e-3);

    for (int i = 0; i < 20 && game.host->scene().FindObjectOfType<BoosterSoundController>(); ++i) game.Frame();
    EXPECT_EQ(game.host->scene().FindObjectOfType<BoosterSoundController>(), nullptr) << "the prop went";
    EXPECT_FALSE(IsPlaying(*game.host, "voice_dj")) << "the voice goes with its prop";
    for (int i = 0; i < 15; ++i) game.Frame(); // the music's way back, still within the voice's length
    EXPECT_NEAR(mixer.GetParameter("MusicVolume"), music, 1e-3) << "the music is back at the saved level";
}

} // namespace
