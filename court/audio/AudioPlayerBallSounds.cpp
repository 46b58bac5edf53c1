#include "court/audio/AudioPlayerBallSounds.h"

#include "court/audio/AudioPlayer_SO.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

static_assert(static_cast<int>(BallSounds::Sound::Critical_Shoot) == static_cast<int>(FxSoundType::Critical_Shoot));
static_assert(static_cast<int>(BallSounds::Sound::Critical_Shoot_Ball_Flight) ==
              static_cast<int>(FxSoundType::Critical_Shoot_Ball_Flight));
static_assert(static_cast<int>(BallSounds::Sound::Critical_Shoot_Score) == static_cast<int>(FxSoundType::Critical_Shoot_Score));
static_assert(static_cast<int>(BallSounds::Sound::Critical_Shoot_Score_Flash) ==
              static_cast<int>(FxSoundType::Critical_Shoot_Score_Flash));
static_assert(BallSounds::BallGroup == static_cast<int>(FxSoundGroup::Ball));

BallSounds::SoundId AudioPlayerBallSounds::PlayBallSound(Sound sound, engine::Vector3 position) {
    engine::SoundController controller =
        player_.PlaySound(static_cast<FxSoundType>(sound), FxSoundGroup::Ball, position, false);
    if (!controller) return 0;
    ++lastId_;
    played_[lastId_ % kRemembered] = {lastId_, std::move(controller)};
    return lastId_;
}

void AudioPlayerBallSounds::MoveSound(SoundId sound, engine::Vector3 position) {
    if (sound == 0) return;
    const Played& played = played_[sound % kRemembered];
    if (played.id != sound) return; // long forgotten
    // The controller reads as none once its source plays another sound.
    if (engine::AudioSource* source = played.controller.source()) source->gameObject().SetWorldPosition(position);
}
