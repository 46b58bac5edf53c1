#pragma once

#include "economy/courts/CourtUpgradeSound.h"

class AudioPlayer_SO;

// The court upgrade's stinger, played flat by the sound player.
class AudioPlayerCourtUpgradeSound final : public CourtUpgradeSound {
public:
    explicit AudioPlayerCourtUpgradeSound(AudioPlayer_SO& player) : player_(player) {}

    void PlaySound(int fxSoundType, int fxSoundGroup, bool lowerMusicVolumeTillEndOfAudioClip) override;

private:
    AudioPlayer_SO& player_;
};
