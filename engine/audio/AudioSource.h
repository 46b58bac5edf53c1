#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips through a mixer group from its GameObject's position. Play runs the source's own clip
// (the one is-playing and time follow); PlayOneShot starts an extra voice that overlaps it and
// anything else. Disabling or destroying the source stops all its voices.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioEngine& engine) : link_(engine.link()) {}
    ~AudioSource() override;

    ClipPtr clip;
    AudioMixer::GroupId group = AudioMixer::kMaster;
    float volume = 1;       // linear, 0..1
    float pitch = 1;        // playback speed; also scales how long a clip plays
    bool loop = false;      // read when Play starts; SetLoop changes a playing clip
    float spatialBlend = 0; // 0 flat, 1 fully positional
    // Positional gain is minDistance / distance, 1 within minDistance and held beyond maxDistance.
    float minDistance = 1;
    float maxDistance = 50;
    // Our mixer has no reverb zones; the flag records whether the sound was routed as interface
    // sound (bypassing the room) or as a sound of the scene, which callers set and read.
    bool bypassReverbZones = false;

    // Restarts the source's clip from the beginning. Without a clip nothing plays (and a warning says so).
    void Play();
    void Stop(); // the source's clip and its one-shots
    void PlayOneShot(ClipPtr oneShot, float volumeScale = 1);
    void SetLoop(bool value);

    // The source's clip is sounding: it has not reached its end at the current pitch, or it loops.
    bool isPlaying() const { return *link_ && (*link_)->IsPlaying(voice_); }
    // Seconds into the source's clip; setting moves a playing clip.
    float time() const { return *link_ ? (*link_)->TimeOf(voice_) : 0.f; }
    void SetTime(float seconds);

    Vector3 Position() const;
    // Linear gain of distance and spatial blend for a listener at the given point.
    float SpatialGain(Vector3 listener) const;

    void OnDisable() override { Stop(); }

private:
    AudioEngine::Link link_;
    AudioEngine::VoiceRef voice_;
};

} // namespace engine
