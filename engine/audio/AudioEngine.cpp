#include "engine/audio/AudioEngine.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Keeps a voice moving forwards and its end in reach.
constexpr float kMinPitch = 0.01f, kMaxPitch = 10.f;
float PitchOf(const AudioSource& source) { return std::clamp(source.pitch, kMinPitch, kMaxPitch); }
} // namespace

void NullAudioOutput::Pump(AudioEngine& engine, float seconds) { engine.Advance(seconds); }

AudioEngine::AudioEngine(std::size_t maxVoices)
    : voices_(std::max<std::size_t>(1, maxVoices)), output_(std::make_unique<NullAudioOutput>()),
      link_(std::make_shared<AudioEngine*>(this)) {}

AudioEngine::~AudioEngine() { *link_ = nullptr; }

void AudioEngine::SetOutput(std::unique_ptr<AudioOutput> output) {
    output_ = output ? std::move(output) : std::make_unique<NullAudioOutput>();
}

void AudioEngine::AttachTo(Loop& loop) {
    loop.OnLateTick([this](float, float unscaled) { Update(unscaled); });
}

void AudioEngine::Update(float unscaledSeconds) {
    mixer_.Advance(unscaledSeconds);
    output_->Pump(*this, unscaledSeconds);
}

void AudioEngine::Move(Voice& voice, double seconds) {
    const AudioClip& clip = *voice.clip;
    const double count = static_cast<double>(clip.sampleCount());
    voice.position += seconds * clip.sampleRate() * PitchOf(*voice.source);
    if (voice.position < count) return;
    if (voice.loop) {
        voice.position = std::fmod(voice.position, count);
    } else {
        voice.active = false;
        voice.clip.reset();
    }
}

void AudioEngine::Advance(float seconds) {
    for (Voice& voice : voices_)
        if (voice.active) Move(voice, seconds);
}

float AudioEngine::VoiceGain(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    // A source is never louder than its clip: hard contacts ask for more than 1 and get 1.
    return std::clamp(source.volume, 0.f, 1.f) * voice.volumeScale * mixer_.Gain(source.group) *
           source.SpatialGain(ListenerPosition());
}

void AudioEngine::Render(float* out, std::size_t frames, int sampleRate) {
    std::fill(out, out + frames, 0.f);
    for (Voice& voice : voices_) {
        if (!voice.active) continue;
        const float gain = VoiceGain(voice);
        const std::span<const float> samples = voice.clip->samples();
        const std::size_t count = samples.size();
        const double step = static_cast<double>(voice.clip->sampleRate()) * PitchOf(*voice.source) / sampleRate;
        double position = voice.position;
        bool ended = false;
        for (std::size_t f = 0; f < frames && !ended; ++f) {
            const auto i = static_cast<std::size_t>(position);
            const float fraction = static_cast<float>(position - static_cast<double>(i));
            const float next = i + 1 < count ? samples[i + 1] : voice.loop ? samples[0] : 0.f;
            out[f] += gain * (samples[i] + (next - samples[i]) * fraction);
            position += step;
            if (position >= static_cast<double>(count)) {
                if (voice.loop) position = std::fmod(position, static_cast<double>(count));
                else ended = true;
            }
        }
        voice.position = position;
        if (ended) {
            voice.active = false;
            voice.clip.reset();
        }
    }
    for (std::size_t f = 0; f < frames; ++f) out[f] = std::clamp(out[f], -1.f, 1.f);
}

std::size_t AudioEngine::playingVoiceCount() const {
    return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

Vector3 AudioEngine::ListenerPosition() const { return listener_ ? listener_->Position() : Vector3{}; }

AudioEngine::VoiceRef AudioEngine::Start(const AudioSource& source, ClipPtr clip, float volumeScale, bool loop) {
    if (source.group >= mixer_.GroupCount()) {
        Log::Warning("audio source \"" + source.gameObject().name() + "\" names no mixer group; \"" +
                     clip->name() + "\" is not played");
        return {};
    }
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.active; });
    if (free == voices_.end()) {
        Log::Warning("all " + std::to_string(voices_.size()) + " voices are busy; \"" + clip->name() +
                     "\" is not played");
        return {};
    }
    if (clip->sampleCount() == 0) return {};
    const std::uint32_t generation = nextGeneration_++;
    if (nextGeneration_ == 0) nextGeneration_ = 1;
    *free = Voice{std::move(clip), &source, 0, volumeScale, loop, true, generation};
    return VoiceRef{static_cast<std::size_t>(free - voices_.begin()), generation};
}

bool AudioEngine::IsPlaying(VoiceRef ref) const {
    if (ref.generation == 0) return false;
    const Voice& voice = voices_[ref.index];
    return voice.active && voice.generation == ref.generation;
}

float AudioEngine::TimeOf(VoiceRef ref) const {
    if (!IsPlaying(ref)) return 0;
    const Voice& voice = voices_[ref.index];
    return static_cast<float>(voice.position / voice.clip->sampleRate());
}

void AudioEngine::Seek(VoiceRef ref, float seconds) {
    if (!IsPlaying(ref)) return;
    Voice& voice = voices_[ref.index];
    const double count = static_cast<double>(voice.clip->sampleCount());
    voice.position = std::clamp(static_cast<double>(seconds) * voice.clip->sampleRate(), 0.0, count - 1);
}

void AudioEngine::SetLoop(VoiceRef ref, bool loop) {
    if (IsPlaying(ref)) voices_[ref.index].loop = loop;
}

void AudioEngine::Stop(VoiceRef ref) {
    if (!IsPlaying(ref)) return;
    voices_[ref.index].active = false;
    voices_[ref.index].clip.reset();
}

void AudioEngine::StopAllOf(const AudioSource& source) {
    for (Voice& voice : voices_)
        if (voice.active && voice.source == &source) {
            voice.active = false;
            voice.clip.reset();
        }
}

} // namespace engine
