#include "engine/audio/SoundPool.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <string>

namespace engine {

AudioSource* SoundController::source() const {
    if (!pool_ || !*pool_ || generation_ == 0) return nullptr;
    const SoundPool::Slot& slot = (*pool_)->slots_[index_];
    return slot.generation == generation_ ? slot.source : nullptr;
}

bool SoundController::isPlaying() const {
    const AudioSource* s = source();
    return s && s->isPlaying();
}

void SoundController::Stop() {
    if (AudioSource* s = source()) s->Stop();
}

SoundPool::SoundPool(AudioEngine& engine, Scene& scene, IRandomSource& random, std::size_t size)
    : scene_(scene), random_(random), link_(std::make_shared<SoundPool*>(this)) {
    root_ = &scene.CreateGameObject("Sounds");
    scene.DontDestroyOnLoad(*root_);
    slots_.resize(std::max<std::size_t>(1, size));
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        GameObject& object = scene.CreateGameObject("Sound " + std::to_string(i), root_);
        slots_[i].object = &object;
        slots_[i].source = &object.AddComponent<AudioSource>(engine);
    }
}

SoundPool::~SoundPool() {
    *link_ = nullptr;
    scene_.DestroyImmediate(*root_);
}

float SoundPool::Draw(float min, float max) { return min < max ? random_.Range(min, max) : min; }

SoundController SoundPool::Play(SoundGroup& group, AudioMixer::GroupId mixerGroup, Vector3 position) {
    auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.source->isPlaying(); });
    if (free == slots_.end()) {
        Log::Warning("all " + std::to_string(slots_.size()) + " pooled sounds are playing; a sound is dropped");
        return {};
    }
    AudioSource& source = *free->source;
    source.clip = group.NextClip(random_);
    source.group = mixerGroup;
    source.volume = Draw(group.minVolume, group.maxVolume);
    source.pitch = Draw(group.minPitch, group.maxPitch);
    source.spatialBlend = group.spatialBlend;
    source.loop = group.loop;
    source.bypassReverbZones = false;
    free->object->SetWorldPosition(position);
    free->generation = nextGeneration_++;
    if (nextGeneration_ == 0) nextGeneration_ = 1;
    source.Play();
    return SoundController(link_, static_cast<std::size_t>(free - slots_.begin()), free->generation);
}

std::size_t SoundPool::playingCount() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.source->isPlaying(); }));
}

} // namespace engine
