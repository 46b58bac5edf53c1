#pragma once

#include "engine/core/Seam.h"

class SilentCourtUpgradeSound;

// The flat stinger a court part's level-up plays: `AudioPlayer_SO::PlaySound(Stinger_Long,
// Stingers, lower the music)`. The court's sound player, built above the economy, installs itself
// here while it is connected to the game's sound; until then the level-up is silent.
class CourtUpgradeSound : public engine::Seam<CourtUpgradeSound, SilentCourtUpgradeSound> {
public:
    virtual ~CourtUpgradeSound() = default;

    // AudioPlayer_SO::PlaySound(fxSoundType, fxSoundGroup, lowerMusicVolumeTillEndOfAudioClip), flat.
    virtual void PlaySound(int fxSoundType, int fxSoundGroup, bool lowerMusicVolumeTillEndOfAudioClip) = 0;

    // The values of FxSoundType::Stinger_Long and FxSoundGroup::Stingers.
    static constexpr int StingerLong = 58;
    static constexpr int StingersGroup = 12;
};

class SilentCourtUpgradeSound final : public CourtUpgradeSound {
public:
    void PlaySound(int, int, bool) override {}
};
