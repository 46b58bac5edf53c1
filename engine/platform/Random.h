#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {

// A uniform random source. No call allocates.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // In [0, 1], both ends included.
    virtual float Value() = 0;
    // In [min, max], both ends included (also when min > max: between the two).
    virtual float Range(float min, float max) = 0;
    // In [min, max), the upper end excluded; min (with no draw made) when max <= min.
    virtual int Range(int min, int max) = 0;
};

// A seedable generator (xoshiro128** seeded through splitmix64). The mapping to ranges is our own, so a
// seed gives the same sequence with any compiler and standard library.
class SystemRandom final : public IRandomSource {
public:
    // Seeded from std::random_device.
    SystemRandom();
    explicit SystemRandom(std::uint64_t seed);

    void Seed(std::uint64_t seed);
    std::uint32_t NextBits();

    float Value() override;
    float Range(float min, float max) override;
    int Range(int min, int max) override;

private:
    std::uint32_t state_[4];
};

// Plays back a script of unit values u in [0, 1], one per draw, for tests:
//   Value()           -> u
//   Range(float a, b) -> std::lerp(a, b, u): u = 0 gives exactly a, u = 1 exactly b
//   Range(int a, b)   -> a + floor(u * (b - a)), at most b - 1: u = 0 gives a, u = 1 gives b - 1;
//                        with b <= a it returns a and uses no value.
// Drawing past the end of the script throws std::logic_error, so a test notices an unplanned draw.
class ScriptedRandom final : public IRandomSource {
public:
    ScriptedRandom() = default;
    // Each value must lie in [0, 1] (std::invalid_argument otherwise).
    ScriptedRandom(std::initializer_list<double> values);
    void Push(double value);

    std::size_t Remaining() const { return values_.size() - next_; }

    float Value() override;
    float Range(float min, float max) override;
    int Range(int min, int max) override;

private:
    double Next();

    std::vector<double> values_;
    std::size_t next_ = 0;
};

// The game's uniform source: a SystemRandom seeded from the device unless a test put another source in.
// Main thread only.
class Random {
public:
    static float Value() { return Source().Value(); }
    // In [0, 1), the upper end excluded: 2^24 evenly spaced values, drawn as one integer, so that a
    // chance of 1 tested as `ValueBelowOne() < chance` always holds.
    static float ValueBelowOne() { return static_cast<float>(Source().Range(0, kSteps)) / static_cast<float>(kSteps); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    static int Range(int min, int max) { return Source().Range(min, max); }

    // Puts source in use (nullptr: the default one) and returns the one in use before. The caller keeps
    // source alive while it is in use.
    static IRandomSource* SetSource(IRandomSource* source);
    static IRandomSource& Source();

private:
    static constexpr int kSteps = 1 << 24;
};

} // namespace engine
