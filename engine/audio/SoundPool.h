#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioSource;
class GameObject;
class IRandomSource;
class Scene;
class SoundGroup;
class SoundPool;

// A sound that a pool is playing. It reads as none once its pooled source has been handed to
// another sound (after it ended or was stopped) or the pool is gone, so holding one never reaches
// a sound that is no longer this one.
class SoundController {
public:
    SoundController() = default;

    explicit operator bool() const { return source() != nullptr; }
    // The source that plays this sound, or none.
    AudioSource* source() const;
    bool isPlaying() const;
    void Stop();

private:
    friend class SoundPool;
    using Link = std::shared_ptr<SoundPool*>;
    SoundController(Link pool, std::size_t index, std::uint32_t generation)
        : pool_(std::move(pool)), index_(index), generation_(generation) {}

    Link pool_;
    std::size_t index_ = 0;
    std::uint32_t generation_ = 0;
};

// A fixed set of sound objects, made once, that sound groups play through: playing a sound moves a
// free object to the sound's place, so the frame path creates nothing. The objects are kept across
// court changes. Main thread only.
class SoundPool {
public:
    static constexpr std::size_t kDefaultSize = 48;

    SoundPool(AudioEngine& engine, Scene& scene, IRandomSource& random, std::size_t size = kDefaultSize);
    ~SoundPool();
    SoundPool(const SoundPool&) = delete;
    SoundPool& operator=(const SoundPool&) = delete;

    // Plays one of the group's clips at a world position through a mixer group, with the group's
    // volume, pitch, spatial blend and loop; the source takes part in reverb zones. Gives none (with
    // a warning) when every pooled source is playing.
    SoundController Play(SoundGroup& group, AudioMixer::GroupId mixerGroup, Vector3 position);

    std::size_t size() const { return slots_.size(); }
    std::size_t playingCount() const;

private:
    friend class SoundController;
    struct Slot {
        GameObject* object = nullptr;
        AudioSource* source = nullptr;
        std::uint32_t generation = 0;
    };

    // A fixed range draws nothing, so a group without variation leaves the random sequence alone.
    float Draw(float min, float max);

    Scene& scene_;
    IRandomSource& random_;
    GameObject* root_ = nullptr;
    std::vector<Slot> slots_;
    std::uint32_t nextGeneration_ = 1;
    SoundController::Link link_;
};

} // namespace engine
