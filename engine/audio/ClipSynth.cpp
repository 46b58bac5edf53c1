#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kMaxLength = 600; // seconds; longer is an authoring slip, not a sound
constexpr float kTimeSlack = 1e-6f;

Waveform ReadWave(const DataReader& field) {
    const std::string text = field.String();
    if (text == "sine") return Waveform::Sine;
    if (text == "square") return Waveform::Square;
    if (text == "triangle") return Waveform::Triangle;
    if (text == "saw") return Waveform::Saw;
    if (text == "noise") return Waveform::Noise;
    field.Fail("\"" + text + "\" is not one of sine, square, triangle, saw, noise");
}

// Each waveform starts at 0 and rises, so a layer without attack does not begin with a step.
float Oscillate(Waveform wave, double phase) {
    const float p = static_cast<float>(phase);
    switch (wave) {
    case Waveform::Sine: return std::sin(2 * std::numbers::pi_v<float> * p);
    case Waveform::Square: return p < 0.5f ? 1.f : -1.f;
    case Waveform::Triangle: return p < 0.25f ? 4 * p : p < 0.75f ? 2 - 4 * p : 4 * p - 4;
    case Waveform::Saw: return p < 0.5f ? 2 * p : 2 * p - 2;
    case Waveform::Noise: break;
    }
    return 0;
}

struct NoiseSource {
    std::uint32_t state;
    explicit NoiseSource(std::uint32_t seed) : state(seed == 0 ? 0x9e3779b9u : seed) {}
    float Next() { // xorshift32, mapped to -1..1
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.f - 1.f;
    }
};

} // namespace

float Envelope::At(float t, float duration) const {
    if (t < 0 || t >= duration) return 0;
    auto held = [this](float x) {
        if (x < attack) return x / attack;
        x -= attack;
        if (x < decay) return 1 - (1 - sustain) * x / decay;
        return sustain;
    };
    const float releaseStart = duration - release;
    if (t < releaseStart) return held(t);
    const float level = held(std::max(releaseStart, 0.f));
    return release > 0 ? level * (1 - (t - releaseStart) / release) : level;
}

ClipDescription ClipSynth::Read(const DataReader& data, int sampleRate) {
    ClipDescription clip;
    clip.length = data["length"].Float(1.f / static_cast<float>(sampleRate), kMaxLength);
    clip.loop = data.BoolOr("loop", false);
    if (data.Has("gain")) clip.gain = data["gain"].Float(0, 4);
    if (!data.Has("layers")) return clip;

    const DataReader layers = data["layers"];
    const float nyquist = static_cast<float>(sampleRate) / 2;
    for (std::size_t i = 0; i < layers.Size(); ++i) {
        const DataReader item = layers.At(i);
        SynthLayer layer;
        layer.wave = ReadWave(item["wave"]);
        if (layer.wave == Waveform::Noise) {
            if (item.Has("lowpass")) layer.lowpass = item["lowpass"].Float(1, nyquist);
            layer.seed = static_cast<std::uint32_t>(item.IntOr("seed", static_cast<int>(i) + 1, 0));
        } else {
            layer.frequency = item["frequency"].Float(1, nyquist);
            if (item.Has("sweepTo")) {
                if (clip.loop) item["sweepTo"].Fail("a looping clip cannot sweep: its end would not join its start");
                layer.sweepTo = item["sweepTo"].Float(1, nyquist);
            }
        }
        if (item.Has("start")) layer.start = item["start"].Float(0, clip.length - kTimeSlack);
        const float rest = clip.length - layer.start;
        // A loop's layer may wrap around the seam, but may not cover the loop twice.
        const float longest = clip.loop ? clip.length : rest;
        layer.duration = item.Has("duration") ? item["duration"].Float(0, longest + kTimeSlack) : rest;
        if (item.Has("gain")) layer.gain = item["gain"].Float(0, 4);
        if (item.Has("envelope")) {
            const DataReader env = item["envelope"];
            if (env.Has("attack")) layer.envelope.attack = env["attack"].Float(0, kMaxLength);
            if (env.Has("decay")) layer.envelope.decay = env["decay"].Float(0, kMaxLength);
            if (env.Has("sustain")) layer.envelope.sustain = env["sustain"].Float(0, 1);
            if (env.Has("release")) layer.envelope.release = env["release"].Float(0, kMaxLength);
            const Envelope& e = layer.envelope;
            if (e.attack + e.decay + e.release > layer.duration + kTimeSlack)
                env.Fail("attack, decay and release are longer than the layer");
        }
        clip.layers.push_back(layer);
    }
    return clip;
}

namespace {

std::size_t SampleCount(const ClipDescription& description, int sampleRate) {
    return static_cast<std::size_t>(std::max<long>(1, std::lround(description.length * sampleRate)));
}

std::vector<float> Synthesise(const ClipDescription& description, int sampleRate) {
    const std::size_t total = SampleCount(description, sampleRate);
    std::vector<float> samples(total, 0.f);
    const double rate = sampleRate;

    for (const SynthLayer& layer : description.layers) {
        const auto first = static_cast<std::size_t>(std::lround(layer.start * rate));
        const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::lround(layer.duration * rate)),
                                                 description.loop ? total : total - std::min(first, total));
        auto write = [&](std::size_t i, float value) {
            const std::size_t at = first + i;
            samples[description.loop ? at % total : at] += value * layer.gain * layer.envelope.At(static_cast<float>(i / rate), layer.duration);
        };

        if (layer.wave == Waveform::Noise) {
            const float alpha = layer.lowpass ? 1 - std::exp(-2 * std::numbers::pi_v<float> * *layer.lowpass / sampleRate) : 1.f;
            // A filtered burst that fills a whole loop runs round once first, so the filter's state at
            // the start is the state it has at the end.
            const int passes = description.loop && layer.lowpass && count == total ? 2 : 1;
            float filtered = 0;
            for (int pass = 0; pass < passes; ++pass) {
                NoiseSource noise(layer.seed);
                for (std::size_t i = 0; i < count; ++i) {
                    filtered += alpha * (noise.Next() - filtered);
                    if (pass == passes - 1) write(i, filtered);
                }
            }
        } else if (description.loop) {
            // A whole number of cycles per loop, with the phase counted from the loop's start in
            // integers, so sample n and sample n + loop length are the same.
            const auto cycles = static_cast<std::uint64_t>(
                std::max<long>(1, std::lround(layer.frequency * static_cast<double>(total) / rate)));
            for (std::size_t i = 0; i < count; ++i) {
                const std::uint64_t at = (first + i) % total;
                const double phase = static_cast<double>((cycles * at) % total) / static_cast<double>(total);
                write(i, Oscillate(layer.wave, phase));
            }
        } else {
            double phase = 0;
            const double from = layer.frequency, to = layer.sweepTo.value_or(layer.frequency);
            for (std::size_t i = 0; i < count; ++i) {
                write(i, Oscillate(layer.wave, phase));
                const double progress = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0;
                phase += (from + (to - from) * progress) / rate;
                phase -= std::floor(phase);
            }
        }
    }
    if (description.gain != 1)
        for (float& s : samples) s *= description.gain;
    return samples;
}

} // namespace

ClipPtr ClipSynth::Build(std::string name, const ClipDescription& description, int sampleRate) {
    return std::make_shared<const AudioClip>(std::move(name), Synthesise(description, sampleRate), sampleRate);
}

ClipPtr ClipSynth::BuildOnFirstUse(std::string name, ClipDescription description, int sampleRate) {
    const std::size_t count = SampleCount(description, sampleRate);
    return std::make_shared<const AudioClip>(std::move(name), count, sampleRate,
                                             [description = std::move(description), sampleRate] {
                                                 return Synthesise(description, sampleRate);
                                             });
}

} // namespace engine
