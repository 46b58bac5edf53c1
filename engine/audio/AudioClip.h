#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A mono sound: float samples in -1..1 at a fixed rate. Clips are immutable and shared between the
// sources that play them. A clip may be made with its length only and the means to make its
// samples: they are made the first time they are read (main thread only), so a clip that is never
// heard, as in a run without a sound device, costs no synthesis.
class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 22050;
    // Makes the clip's samples, as many as the clip says it has.
    using Synthesis = std::function<std::vector<float>()>;

    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultSampleRate)
        : name_(std::move(name)), samples_(std::move(samples)), sampleCount_(samples_.size()), sampleRate_(sampleRate) {}
    AudioClip(std::string name, std::size_t sampleCount, int sampleRate, Synthesis synthesis)
        : name_(std::move(name)), sampleCount_(sampleCount), sampleRate_(sampleRate), synthesis_(std::move(synthesis)) {}

    const std::string& name() const { return name_; }
    std::span<const float> samples() const {
        if (synthesis_) Synthesise();
        return samples_;
    }
    std::size_t sampleCount() const { return sampleCount_; }
    int sampleRate() const { return sampleRate_; }
    // Seconds at a pitch of 1.
    float length() const { return static_cast<float>(static_cast<double>(sampleCount_) / sampleRate_); }
    // Whether the samples are made yet.
    bool synthesised() const { return !synthesis_; }

private:
    void Synthesise() const {
        samples_ = std::exchange(synthesis_, nullptr)();
        samples_.resize(sampleCount_); // the length given is the length played
    }

    std::string name_;
    mutable std::vector<float> samples_;
    std::size_t sampleCount_;
    int sampleRate_;
    mutable Synthesis synthesis_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
