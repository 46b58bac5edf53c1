#pragma once

#include "core/data/DataAsset.h"
#include "court/audio/AudioPlayerBallSounds.h"
#include "court/audio/AudioPlayerCourtUpgradeSound.h"
#include "court/audio/AudioPlayerFigureSounds.h"
#include "court/audio/FxSoundType.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundPool.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class AudioEngine;
class DataReader;
namespace tween {
class Tween;
}
} // namespace engine

// The one sound player of the game: every sound is named by its FxSoundType and routed by an
// FxSoundGroup. It plays flat (interface sound) or at a world position, lowers the music while a
// stinger plays, and mutes the court while a full-screen panel covers it. Sounds play once the game
// has connected its sound engine; until then (and with sound switched off) nothing plays.
class AudioPlayer_SO {
public:
    static constexpr const char* ResourceName = "Audio Player";
    static AudioPlayer_SO& Instance() { return DataAsset<AudioPlayer_SO>::Instance(); }
    // The player once the game has connected its sound engine, else none: screens that run without
    // the game's sound (tools, tests of the screens alone) neither load nor play it.
    static AudioPlayer_SO* Connected() {
        return DataAsset<AudioPlayer_SO>::IsLoaded() && Instance().audioMixer() ? &Instance() : nullptr;
    }

    // Authored as
    //   { "isPlayAudio": true,
    //     "audioMixer": { groups, parameters, snapshots: see engine::AudioMixer::Configure },
    //     "soundOutputMixerGroups": { "Ball": "CourtBall", ... },
    //     "sounds": [ { "type": "Ball_Hoop_Back", "clips": ["rim_back"], ...sound group... } ] }
    // Clips come from the "audio" folder beside the data folder. Every route must name a mixer
    // group and every sound a known type; errors name the file and the field.
    void Load(const engine::DataReader& data);

    AudioPlayer_SO() = default;
    ~AudioPlayer_SO();
    AudioPlayer_SO(const AudioPlayer_SO&) = delete;
    AudioPlayer_SO& operator=(const AudioPlayer_SO&) = delete;

    // The game's sound engine and the pool its sounds play through (both owned by the game host).
    // The mixer is laid out from the authored description when the engine has none yet. While
    // connected, the balls, the figures and the court upgrades play their sounds through this player.
    void Connect(engine::AudioEngine& engine, engine::SoundPool& pool);
    void Disconnect();
    // The connected mixer, or none.
    engine::AudioMixer* audioMixer() const;

    bool isPlayAudio = true;
    std::string courtSoundsVolume = "CourtSoundsVolume";
    float courtSoundsMinVolume = -80;
    float courtSoundsOriginalVolume = -1000; // not read from the mixer yet
    engine::SoundController courtAmbianceSoundController;
    float mutedMusicMixerVolume = -20;
    std::string musicVolumeExProp = "MusicVolume";
    engine::RoutineId boosterMuteMusicRoutine = 0;

    // Flat: heard the same wherever the listener is.
    engine::SoundController PlaySound(FxSoundType fxSoundType, FxSoundGroup fxSoundGroup,
                                      bool lowerMusicVolumeTillEndOfAudioClip);
    engine::SoundController PlaySound(FxSoundType fxSoundType, FxSoundGroup fxSoundGroup, engine::Vector3 position,
                                      bool lowerMusicVolumeTillEndOfAudioClip);
    // At a position with the given source volume (the ball contacts).
    engine::SoundController PlaySound(FxSoundType fxSoundType, engine::Vector3 position, float volumeMultiplier,
                                      FxSoundGroup fxSoundGroup);
    engine::SoundController PlaySpectator(FxSoundType spectator, engine::Vector3 position);
    // Stops the ambiance that plays and starts this one.
    void PlayCourtAmbianceSound(FxSoundType clipName);
    // true silences the court bus, false brings back the level it had before the first mute.
    void MuteCourtSounds(bool value);
    // Lowers the music until the given sound has ended; overlapping calls keep it low until the
    // last of them ends.
    void LowerMusicVolumeTillEndOfAudioClip(FxSoundGroup fxSoundGroup, const engine::SoundController& playing);
    // The music level that the saved music setting asks for, in decibels.
    float originalMusicMixerVolume() const;
    // Sets the music and sound levels from the saved settings, as the settings screen would, so
    // that the music plays, and comes back after a stinger, at the level the player chose.
    void ApplySavedVolumes();

    // The engine group a route plays through, or none.
    std::optional<engine::AudioMixer::GroupId> MixerGroupOf(FxSoundGroup fxSoundGroup) const;

private:
    engine::SoundController Play(FxSoundType fxSoundType, FxSoundGroup fxSoundGroup, engine::Vector3 position);
    void TweenMusicVolume(float db, float seconds);
    // Ends the music tween and the wait for a clip's end, which both reach back into this player.
    void StopMusicWork();
    engine::Routine WaitForClipEnd(engine::SoundController playing);

    std::map<FxSoundType, engine::SoundGroup> sounds;
    std::map<FxSoundGroup, std::string> soundOutputMixerGroups;
    nlohmann::json mixerDescription_;
    std::string file_;

    engine::AudioEngine* engine_ = nullptr;
    std::map<FxSoundGroup, engine::AudioMixer::GroupId> routes_;
    engine::SoundPool* pool_ = nullptr;
    std::weak_ptr<engine::tween::Tween> musicTween_;
    AudioPlayerBallSounds ballSounds_{*this};
    AudioPlayerFigureSounds figureSounds_{*this};
    AudioPlayerCourtUpgradeSound courtUpgradeSound_{*this};
    // The three outputs above, installed while connected.
    struct Installed {
        explicit Installed(AudioPlayer_SO& player)
            : ballSounds(&player.ballSounds_), figureSounds(&player.figureSounds_),
              courtUpgradeSound(&player.courtUpgradeSound_) {}
        BallSounds::Installation ballSounds;
        FigureSounds::Installation figureSounds;
        CourtUpgradeSound::Installation courtUpgradeSound;
    };
    std::optional<Installed> installed_;
};
