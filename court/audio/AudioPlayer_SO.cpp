#include "court/audio/AudioPlayer_SO.h"

#include "core/bootstrap/AssetRoutineRunner.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/text/VDebug.h"
#include "engine/assets/DataReader.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenRunner.h"

#include <string>

namespace {

constexpr float kDuckSeconds = 0.3f;
constexpr float kRestoreSeconds = 0.2f;

std::map<FxSoundGroup, engine::AudioMixer::GroupId> ResolveRoutes(const std::map<FxSoundGroup, std::string>& routes,
                                                                   const engine::AudioMixer& mixer) {
    std::map<FxSoundGroup, engine::AudioMixer::GroupId> resolved;
    for (const auto& [route, group] : routes) resolved.emplace(route, mixer.Group(group));
    return resolved;
}

} // namespace

void AudioPlayer_SO::Load(const engine::DataReader& data) {
    file_ = data.File();
    isPlayAudio = data.BoolOr("isPlayAudio", true);

    mixerDescription_ = data["audioMixer"].Node();
    // The description is laid out on a scratch mixer now, so that a fault in it shows at load.
    engine::AudioMixer check;
    check.Configure(data["audioMixer"]);
    for (const char* parameter : {"MusicVolume", "SoundFXVolume", "CourtSoundsVolume"})
        if (!check.HasParameter(parameter))
            data["audioMixer"].Fail(std::string("the mixer must expose \"") + parameter + "\"");

    const engine::DataReader routes = data["soundOutputMixerGroups"];
    for (const auto& [name, value] : routes.Node().items()) {
        const auto route = FxEnumFromName(kFxSoundGroupNames, name);
        if (!route) routes[name].Fail("\"" + name + "\" is not a sound group");
        const std::string group = routes[name].String();
        if (!check.FindGroup(group)) routes[name].Fail("no mixer group \"" + group + "\"");
        soundOutputMixerGroups[*route] = group;
    }

    engine::ClipLibrary library((engine::ResourceLoader::Default().Root() / "..").lexically_normal() / "audio");
    const engine::DataReader list = data["sounds"];
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const engine::DataReader item = list.At(i);
        const std::string name = item["type"].String();
        const auto type = FxEnumFromName(kFxSoundTypeNames, name);
        if (!type) item["type"].Fail("\"" + name + "\" is not a sound type");
        if (sounds.contains(*type)) item["type"].Fail("\"" + name + "\" is listed twice");
        sounds.emplace(*type, engine::SoundGroup::Read(item, library));
    }
}

AudioPlayer_SO::~AudioPlayer_SO() { Disconnect(); }

void AudioPlayer_SO::Connect(engine::AudioEngine& engine, engine::SoundPool& pool) {
    Disconnect();
    engine::AudioMixer& mixer = engine.mixer();
    if (mixer.GroupCount() == 1) mixer.Configure(engine::DataReader(mixerDescription_, file_));
    routes_ = ResolveRoutes(soundOutputMixerGroups, mixer);
    pool_ = &pool;
    engine_ = &engine;
    installed_.emplace(*this);
}

void AudioPlayer_SO::Disconnect() {
    // Another output may have been installed since (a test's recorder); that one stays.
    installed_.reset();
    StopMusicWork();
    courtAmbianceSoundController = {};
    pool_ = nullptr;
    routes_.clear();
    engine_ = nullptr;
}

void AudioPlayer_SO::StopMusicWork() {
    if (auto tween = musicTween_.lock()) tween->Kill();
    musicTween_.reset();
    if (boosterMuteMusicRoutine != 0) {
        if (AssetRoutineRunner* runner = AssetRoutineRunner::Instance()) runner->StopRoutine(boosterMuteMusicRoutine);
        boosterMuteMusicRoutine = 0;
    }
}

engine::AudioMixer* AudioPlayer_SO::audioMixer() const { return engine_ ? &engine_->mixer() : nullptr; }

std::optional<engine::AudioMixer::GroupId> AudioPlayer_SO::MixerGroupOf(FxSoundGroup fxSoundGroup) const {
    if (auto it = routes_.find(fxSoundGroup); it != routes_.end()) return it->second;
    return std::nullopt;
}

engine::SoundController AudioPlayer_SO::Play(FxSoundType fxSoundType, FxSoundGroup fxSoundGroup,
                                             engine::Vector3 position) {
    if (!isPlayAudio || !pool_) return {};
    auto sound = sounds.find(fxSoundType);
    const auto route = MixerGroupOf(fxSoundGroup);
    if (sound == sounds.end() || !route) {
        engine::Log::Error("no sound \"" + std::string(FxEnumName(kFxSoundTypeNames, fxSoundType)) + "\" on route \"" +
                           std::string(FxEnumName(kFxSoundGroupNames, fxSoundGroup)) + "\" in " + file_);
        return {};
    }
    return pool_->Play(sound->second, *route, position);
}

engine::SoundController AudioPlayer_SO::PlaySound(FxSoundType fxSoundType, FxSoundGroup fxSoundGroup,
                                                  engine::Vector3 position, bool lowerMusicVolumeTillEndOfAudioClip) {
    engine::SoundController playing = Play(fxSoundType, fxSoundGroup, position);
    if (!playing) return playing;
    playing.source()->bypassReverbZones = false;
    if (lowerMusicVolumeTillEndOfAudioClip) LowerMusicVolumeTillEndOfAudioClip(fxSoundGroup, playing);
    return playing;
}

engine::SoundController AudioPlayer_SO::PlaySound(FxSoundType fxSoundType, FxSoundGroup fxSoundGroup,
                                                  bool lowerMusicVolumeTillEndOfAudioClip) {
    engine::SoundController playing = PlaySound(fxSoundType, fxSoundGroup, engine::Vector3{}, false);
    if (!playing) return playing;
    engine::AudioSource& source = *playing.source();
    source.spatialBlend = 0;
    source.bypassReverbZones = true;
    if (lowerMusicVolumeTillEndOfAudioClip) LowerMusicVolumeTillEndOfAudioClip(fxSoundGroup, playing);
    return playing;
}

engine::SoundController AudioPlayer_SO::PlaySound(FxSoundType fxSoundType, engine::Vector3 position,
                                                  float volumeMultiplier, FxSoundGroup fxSoundGroup) {
    engine::SoundController playing = Play(fxSoundType, fxSoundGroup, position);
    if (playing) playing.source()->volume = volumeMultiplier;
    return playing;
}

engine::SoundController AudioPlayer_SO::PlaySpectator(FxSoundType spectator, engine::Vector3 position) {
    return PlaySound(spectator, FxSoundGroup::Spectators, position, false);
}

void AudioPlayer_SO::PlayCourtAmbianceSound(FxSoundType clipName) {
    courtAmbianceSoundController.Stop();
    courtAmbianceSoundController = PlaySound(clipName, FxSoundGroup::Ambiance, false);
}

void AudioPlayer_SO::MuteCourtSounds(bool value) {
    engine::AudioMixer* mixer = audioMixer();
    if (!mixer) return;
    if (courtSoundsOriginalVolume < courtSoundsMinVolume) courtSoundsOriginalVolume = mixer->GetParameter(courtSoundsVolume);
    mixer->SetParameter(courtSoundsVolume, value ? courtSoundsMinVolume : courtSoundsOriginalVolume);
}

float AudioPlayer_SO::originalMusicMixerVolume() const {
    return engine::AudioMixer::VolumeSettingToDb(GlobalVariablesHolder_SO::Instance().musicFXVolumeVariable.Value());
}

void AudioPlayer_SO::ApplySavedVolumes() {
    engine::AudioMixer* mixer = audioMixer();
    if (!mixer) return;
    mixer->SetParameter(musicVolumeExProp, originalMusicMixerVolume());
    mixer->SetParameter("SoundFXVolume",
                        engine::AudioMixer::VolumeSettingToDb(GlobalVariablesHolder_SO::Instance().soundFXVolumeVariable.Value()));
}

void AudioPlayer_SO::LowerMusicVolumeTillEndOfAudioClip(FxSoundGroup, const engine::SoundController& playing) {
    if (!(originalMusicMixerVolume() > mutedMusicMixerVolume)) return;
    AssetRoutineRunner* runner = AssetRoutineRunner::Instance();
    // Without the runner nothing could bring the music back, so it is not lowered at all.
    if (!runner || !audioMixer()) return;
    TweenMusicVolume(mutedMusicMixerVolume, kDuckSeconds);
    if (boosterMuteMusicRoutine != 0) runner->StopRoutine(boosterMuteMusicRoutine);
    boosterMuteMusicRoutine = runner->StartRoutine(WaitForClipEnd(playing));
}

engine::Routine AudioPlayer_SO::WaitForClipEnd(engine::SoundController playing) {
    VDebug::Log("BoosterAudioClipEndWaiter - START");
    while (playing.isPlaying()) co_await engine::NextFrame{};
    TweenMusicVolume(originalMusicMixerVolume(), kRestoreSeconds);
    VDebug::Log("BoosterAudioClipEndWaiter - END");
    boosterMuteMusicRoutine = 0;
}

void AudioPlayer_SO::TweenMusicVolume(float db, float seconds) {
    // One tween at a time: a new one takes over from where the last one got to.
    if (auto running = musicTween_.lock()) running->Kill();
    auto& tween = engine::tween::TweenRunner::Default().To<float>(
        [this] { return audioMixer() ? audioMixer()->GetParameter(musicVolumeExProp) : 0.f; },
        [this](float value) {
            if (engine::AudioMixer* mixer = audioMixer()) mixer->SetParameter(musicVolumeExProp, value);
        },
        db, seconds);
    musicTween_ = tween.shared_from_this();
}
