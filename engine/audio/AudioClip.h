#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A mono sound: float samples in -1..1 at a fixed rate. Clips are immutable and shared between the
// sources that play them.
class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 22050;

    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultSampleRate)
        : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {}

    const std::string& name() const { return name_; }
    std::span<const float> samples() const { return samples_; }
    std::size_t sampleCount() const { return samples_.size(); }
    int sampleRate() const { return sampleRate_; }
    // Seconds at a pitch of 1.
    float length() const { return static_cast<float>(static_cast<double>(samples_.size()) / sampleRate_); }

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
