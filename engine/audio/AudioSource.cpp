#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Play() {
    AudioEngine* engine = *link_;
    if (!engine) return; // shutting down
    engine->Stop(voice_);
    voice_ = {};
    if (!clip) {
        Log::Warning("audio source \"" + gameObject().name() + "\" has no clip to play");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("audio source \"" + gameObject().name() + "\" is disabled; \"" + clip->name() + "\" is not played");
        return;
    }
    voice_ = engine->Start(*this, clip, 1, loop);
}

void AudioSource::Stop() {
    if (AudioEngine* engine = *link_) engine->StopAllOf(*this);
    voice_ = {};
}

void AudioSource::PlayOneShot(ClipPtr oneShot, float volumeScale) {
    AudioEngine* engine = *link_;
    if (!engine) return; // shutting down
    if (!oneShot) {
        Log::Warning("audio source \"" + gameObject().name() + "\" was given no clip to play once");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("audio source \"" + gameObject().name() + "\" is disabled; \"" + oneShot->name() + "\" is not played");
        return;
    }
    engine->Start(*this, std::move(oneShot), std::max(volumeScale, 0.f), false);
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    if (AudioEngine* engine = *link_) engine->SetLoop(voice_, value);
}

void AudioSource::SetTime(float seconds) {
    if (AudioEngine* engine = *link_) engine->Seek(voice_, seconds);
}

Vector3 AudioSource::Position() const { return gameObject().WorldPosition(); }

float AudioSource::SpatialGain(Vector3 listener) const {
    const float blend = std::clamp(spatialBlend, 0.f, 1.f);
    if (blend == 0) return 1;
    const float nearest = std::max(minDistance, 1e-3f);
    const float distance = std::clamp((Position() - listener).Length(), nearest, std::max(maxDistance, nearest));
    return (1 - blend) + blend * (nearest / distance);
}

} // namespace engine
