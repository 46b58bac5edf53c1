#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioEngine;
class AudioListener;
class AudioSource;
class Loop;

// Where the engine's sound goes each frame.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Called once a frame with the frame's real seconds.
    virtual void Pump(AudioEngine& engine, float seconds) = 0;
};

// No device: playing time still moves, so is-playing and clip ends behave as with sound.
class NullAudioOutput final : public AudioOutput {
public:
    void Pump(AudioEngine& engine, float seconds) override;
};

// The game's one audio engine: owns the mixer and the voices that sources play. A voice reads its
// source's volume, pitch, group and position as it plays. Sources and listeners may outlive the
// engine (at shut-down); they go quiet. Main thread only.
class AudioEngine {
public:
    static constexpr std::size_t kDefaultVoices = 64;

    explicit AudioEngine(std::size_t maxVoices = kDefaultVoices);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    AudioMixer& mixer() { return mixer_; }
    const AudioMixer& mixer() const { return mixer_; }

    // Replaces the output; null restores the null output.
    void SetOutput(std::unique_ptr<AudioOutput> output);
    // Runs Update from the loop's late tick with unscaled time: sound keeps time while the game is
    // slowed or paused.
    void AttachTo(Loop& loop);
    // One frame: mixer ramps and transitions move on, then the output is pumped.
    void Update(float unscaledSeconds);

    // Moves every playing voice on without producing sound.
    void Advance(float seconds);
    // Mixes every playing voice through its group's gain into out (mono, frames samples, replacing
    // what is there), clamped to -1..1, and moves the voices on by frames / sampleRate seconds.
    // Allocates nothing.
    void Render(float* out, std::size_t frames, int sampleRate);

    std::size_t playingVoiceCount() const;
    std::size_t maxVoices() const { return voices_.size(); }

    // The listener positional sources are heard from; without one, the world origin.
    Vector3 ListenerPosition() const;

private:
    friend class AudioSource;
    friend class AudioListener;

    struct VoiceRef {
        std::size_t index = 0;
        std::uint32_t generation = 0; // 0: no voice
    };
    struct Voice {
        ClipPtr clip;
        const AudioSource* source = nullptr;
        double position = 0; // in clip samples
        float volumeScale = 1;
        bool loop = false;
        bool active = false;
        std::uint32_t generation = 0;
    };

    // Gives no voice (generation 0) when all voices are busy.
    VoiceRef Start(const AudioSource& source, ClipPtr clip, float volumeScale, bool loop);
    bool IsPlaying(VoiceRef ref) const;
    // Seconds into the voice's clip, 0 when it is not playing.
    float TimeOf(VoiceRef ref) const;
    void Seek(VoiceRef ref, float seconds);
    void SetLoop(VoiceRef ref, bool loop);
    void Stop(VoiceRef ref);
    void StopAllOf(const AudioSource& source);
    void Move(Voice& voice, double seconds);
    float VoiceGain(const Voice& voice) const;

    // What sources and listeners hold: points at the engine until it is destroyed, then null.
    using Link = std::shared_ptr<AudioEngine*>;
    Link link() const { return link_; }

    void Listen(const AudioListener* listener) { listener_ = listener; }
    void Unlisten(const AudioListener* listener) {
        if (listener_ == listener) listener_ = nullptr;
    }

    AudioMixer mixer_;
    std::vector<Voice> voices_;
    std::uint32_t nextGeneration_ = 1;
    std::unique_ptr<AudioOutput> output_;
    const AudioListener* listener_ = nullptr;
    Link link_;
};

} // namespace engine
