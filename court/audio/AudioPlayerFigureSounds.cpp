#include "court/audio/AudioPlayerFigureSounds.h"

#include "court/audio/AudioEventManager.h"
#include "court/audio/AudioPlayer_SO.h"

static_assert(static_cast<int>(FigureSounds::Sound::Player_Ground_Touch_Beton) ==
              static_cast<int>(FxSoundType::Player_Ground_Touch_Beton));
static_assert(static_cast<int>(FigureSounds::Sound::Player_Ground_Touch_Breath) ==
              static_cast<int>(FxSoundType::Player_Ground_Touch_Breath));
static_assert(static_cast<int>(FigureSounds::Sound::Player_Shoot_Hand) == static_cast<int>(FxSoundType::Player_Shoot_Hand));
static_assert(static_cast<int>(FigureSounds::Sound::PlayerTired) == static_cast<int>(FxSoundType::PlayerTired));
static_assert(FigureSounds::PlayerGroup == static_cast<int>(FxSoundGroup::Player));

void AudioPlayerFigureSounds::PlayPlayerSound(Sound sound, engine::Vector3 position) {
    player_.PlaySound(static_cast<FxSoundType>(sound), FxSoundGroup::Player, position, false);
}

void AudioPlayerFigureSounds::BallHitGroundFromAnimation(engine::Vector3 position) {
    AudioEventManager::BallHitGroundFromAnimation(position);
}
