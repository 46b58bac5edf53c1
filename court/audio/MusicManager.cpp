/*
 * Starts both music loops together and from then on changes only the mixer snapshot, so the second
 * layer can come and go without restarting a loop. The mixer and its snapshots are reached through
 * the shared AudioPlayer_SO.
 */
#include "court/audio/MusicManager.h"

#include "court/audio/AudioPlayer_SO.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CallTrace.h"

namespace {
// Returning to normal play fades over two seconds, while the second layer comes in ten times
// faster.
constexpr float kToDefaultSeconds = 2;
constexpr float kToLayer2Seconds = 0.2f;
} // namespace

void MusicManager::InitStart() {
    engine::CallTrace::Mark("MusicManager::InitStart");
    AudioPlayer_SO::Instance().ApplySavedVolumes(); // the saved settings have loaded by now
    StartRoutine(StartLoopMusicAfterIntro(0));
}

engine::Routine MusicManager::StartLoopMusicAfterIntro(float introSeconds) {
    co_await engine::Seconds{introSeconds};
    AudioPlayer_SO& player = AudioPlayer_SO::Instance();
    player.PlaySound(FxSoundType::Music_Loop_1, FxSoundGroup::Music1, false);
    music2AS = player.PlaySound(FxSoundType::Music_loop_2, FxSoundGroup::Music2, false);
    TransitionTo(defaultSnapshot, kToDefaultSeconds);
}

void MusicManager::ToggleLayer2Sound(bool isOn) {
    if (isOn) TransitionTo(music2EnabledSnapshot, kToLayer2Seconds);
    else TransitionTo(defaultSnapshot, kToDefaultSeconds);
}

float MusicManager::StartIntroMusic() {
    const engine::SoundController intro = AudioPlayer_SO::Instance().PlaySound(FxSoundType::Music_Intro, FxSoundGroup::Music1, false);
    const engine::AudioSource* source = intro.source();
    // A sound that did not start has no source or clip, and its length counts as zero.
    return source && source->clip ? source->clip->length() : 0.f;
}

void MusicManager::TransitionTo(const std::string& snapshot, float seconds) {
    // Without a mixer the request is dropped and the music plays on unchanged.
    if (engine::AudioMixer* mixer = AudioPlayer_SO::Instance().audioMixer()) mixer->TransitionTo(snapshot, seconds);
}
