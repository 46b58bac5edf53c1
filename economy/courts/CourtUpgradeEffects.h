#pragma once

#include <string>

// What a court part's level-up reports beyond the economy: the analytics event
// `AnalyticsManager::LogCourtStatUpgrade` and the flat stinger of the sound player,
// `AudioPlayer_SO::PlaySound(Stinger_Long, Stingers, lower the music)`. Both belong to parts of the
// game built above the economy, so they reach it through this seam: the analytics front door and the sound player install an implementation when
// they start. Until one is installed the effects go to a sink that does nothing.
class CourtUpgradeEffects {
public:
    virtual ~CourtUpgradeEffects() = default;

    // AnalyticsManager::LogCourtStatUpgrade(courtName, statName, level), arguments unchanged.
    virtual void LogCourtStatUpgrade(const std::string& courtName, const std::string& statName, int level) = 0;
    // AudioPlayer_SO::PlaySound(fxSoundType, fxSoundGroup, lowerMusicVolumeTillEndOfAudioClip), flat.
    virtual void PlaySound(int fxSoundType, int fxSoundGroup, bool lowerMusicVolumeTillEndOfAudioClip) = 0;

    // The values of FxSoundType::Stinger_Long and FxSoundGroup::Stingers.
    static constexpr int StingerLong = 58;
    static constexpr int StingersGroup = 12;

    // The installed effects, or the sink that does nothing.
    static CourtUpgradeEffects& Current();
    // Installs effects (not owned; they must outlive their installation); none puts the sink back.
    static void Install(CourtUpgradeEffects* effects);
};
