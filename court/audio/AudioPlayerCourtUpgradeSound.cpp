#include "court/audio/AudioPlayerCourtUpgradeSound.h"

#include "court/audio/AudioPlayer_SO.h"

static_assert(CourtUpgradeSound::StingerLong == static_cast<int>(FxSoundType::Stinger_Long));
static_assert(CourtUpgradeSound::StingersGroup == static_cast<int>(FxSoundGroup::Stingers));

void AudioPlayerCourtUpgradeSound::PlaySound(int fxSoundType, int fxSoundGroup, bool lowerMusicVolumeTillEndOfAudioClip) {
    player_.PlaySound(static_cast<FxSoundType>(fxSoundType), static_cast<FxSoundGroup>(fxSoundGroup),
                      lowerMusicVolumeTillEndOfAudioClip);
}
