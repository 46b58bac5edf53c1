#include "tests/host/HeadlessGame.h"

#include "core/events/EventManager.h"
#include "court/audio/AudioPlayer_SO.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The real game, headless: once started its two music loops play through the host's sound engine,
// and pausing the game silences it.
TEST(GameMusic, StartUpStartsBothLoopsAndPauseSilencesThem) {
    engine::MemoryPreferenceStore store;
    HeadlessGame game(store);
    game.StartUp();
    for (int i = 0; i < 5; ++i) game.Frame();

    std::set<std::string> playing;
    for (const engine::GameObject* sound : game.host->scene().Find("Sounds")->children()) {
        const auto* source = sound->GetComponent<engine::AudioSource>();
        if (source->isPlaying()) playing.insert(source->clip->name());
    }
    EXPECT_TRUE(playing.contains("music_loop_1"));
    EXPECT_TRUE(playing.contains("music_loop_2"));

    engine::AudioEngine& audio = game.host->audio();
    EXPECT_EQ(AudioPlayer_SO::Instance().audioMixer(), &audio.mixer());
    EventManager::PauseGame();
    EXPECT_TRUE(audio.mixer().muted());
    EventManager::UnpauseGame();
    EXPECT_FALSE(audio.mixer().muted());
}

} // namespace
