#pragma once

#include "engine/assets/DataReader.h"
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Attack and decay to the sustain level, then a linear release that ends with the layer.
struct Envelope {
    float attack = 0;  // seconds from 0 to full level
    float decay = 0;   // seconds from full to the sustain level
    float sustain = 1; // level 0..1
    float release = 0; // seconds to silence at the end of the layer

    // Level at t seconds into a layer that lasts duration seconds.
    float At(float t, float duration) const;
};

// One tone or noise burst of a clip.
struct SynthLayer {
    Waveform wave = Waveform::Sine;
    float frequency = 440;             // Hz, tones only
    std::optional<float> sweepTo;      // Hz at the end of the layer, linear in time
    std::optional<float> lowpass;      // Hz cut-off of a one-pole filter, noise only
    std::uint32_t seed = 1;            // noise sequence
    float start = 0;                   // seconds into the clip
    float duration = 0;                // seconds
    float gain = 1;
    Envelope envelope;
};

struct ClipDescription {
    float length = 0;  // seconds; rounded to a whole number of samples
    // A loop: layers that run past the end wrap to the start, tone frequencies are nudged to a whole
    // number of cycles per loop and noise filters are settled around the loop, so the end joins the
    // start without a step.
    bool loop = false;
    float gain = 1;
    std::vector<SynthLayer> layers;
};

// Builds clips from authored descriptions (assets/audio/<name>.json):
//   { "length": 0.3, "loop": false, "gain": 1,
//     "layers": [ { "wave": "sine", "frequency": 660, "sweepTo": 330, "start": 0, "duration": 0.25,
//                   "gain": 0.6, "envelope": { "attack": 0.01, "decay": 0.05, "sustain": 0.5,
//                   "release": 0.1 } },
//                 { "wave": "noise", "lowpass": 1500, "seed": 7, "duration": 0.08 } ] }
// "layers" may be absent (a silent clip of the given length); a layer's duration defaults to the
// rest of the clip.
class ClipSynth {
public:
    // Validates a description; errors name the file and the field.
    static ClipDescription Read(const DataReader& data, int sampleRate = AudioClip::kDefaultSampleRate);
    static ClipPtr Build(std::string name, const ClipDescription& description,
                         int sampleRate = AudioClip::kDefaultSampleRate);
    // The same clip, with its samples made the first time they are read.
    static ClipPtr BuildOnFirstUse(std::string name, ClipDescription description,
                                   int sampleRate = AudioClip::kDefaultSampleRate);
};

} // namespace engine
