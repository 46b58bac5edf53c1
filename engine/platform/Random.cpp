#include "engine/platform/Random.h"

#include <cmath>
#include <random>
#include <stdexcept>

namespace engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// The width of [min, max) as unsigned; the caller has checked max > min.
std::uint32_t Width(int min, int max) {
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min));
}

int Offset(int min, std::uint64_t k) { return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(k)); }

} // namespace

SystemRandom::SystemRandom() {
    std::random_device device;
    Seed((static_cast<std::uint64_t>(device()) << 32) ^ device());
}

SystemRandom::SystemRandom(std::uint64_t seed) { Seed(seed); }

void SystemRandom::Seed(std::uint64_t seed) {
    for (int i = 0; i < 4; i += 2) {
        const std::uint64_t bits = SplitMix64(seed);
        state_[i] = static_cast<std::uint32_t>(bits);
        state_[i + 1] = static_cast<std::uint32_t>(bits >> 32);
    }
    // xoshiro must not start from an all-zero state (it would stay there).
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

std::uint32_t SystemRandom::NextBits() {
    // xoshiro128** 1.1 (Blackman and Vigna).
    const std::uint32_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

float SystemRandom::Value() {
    // 2^24 evenly spaced values from 0 to 1, each exact in a float.
    return static_cast<float>(NextBits() >> 8) / 16777215.0f;
}

float SystemRandom::Range(float min, float max) { return std::lerp(min, max, Value()); }

int SystemRandom::Range(int min, int max) {
    if (max <= min) return min;
    // Lemire's multiply-and-reject: exactly uniform over the width.
    const std::uint32_t width = Width(min, max);
    std::uint64_t product = static_cast<std::uint64_t>(NextBits()) * width;
    auto low = static_cast<std::uint32_t>(product);
    if (low < width) {
        const std::uint32_t threshold = (0u - width) % width;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextBits()) * width;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return Offset(min, product >> 32);
}

ScriptedRandom::ScriptedRandom(std::initializer_list<double> values) {
    values_.reserve(values.size());
    for (double v : values) Push(v);
}

void ScriptedRandom::Push(double value) {
    if (!(value >= 0.0 && value <= 1.0)) throw std::invalid_argument("ScriptedRandom: values lie in [0, 1]");
    values_.push_back(value);
}

double ScriptedRandom::Next() {
    if (next_ == values_.size()) throw std::logic_error("ScriptedRandom: the script has no more values");
    return values_[next_++];
}

float ScriptedRandom::Value() { return static_cast<float>(Next()); }

float ScriptedRandom::Range(float min, float max) { return std::lerp(min, max, static_cast<float>(Next())); }

int ScriptedRandom::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint32_t width = Width(min, max);
    auto k = static_cast<std::uint64_t>(std::floor(Next() * width));
    if (k >= width) k = width - 1;
    return Offset(min, k);
}

namespace {
IRandomSource*& CurrentSource() {
    static IRandomSource* source = nullptr;
    return source;
}
} // namespace

IRandomSource& Random::Source() {
    if (IRandomSource* source = CurrentSource()) return *source;
    static SystemRandom device;
    return device;
}

IRandomSource* Random::SetSource(IRandomSource* source) {
    IRandomSource* previous = &Source();
    CurrentSource() = source;
    return previous;
}

} // namespace engine
