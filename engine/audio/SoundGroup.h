#pragma once

#include "engine/assets/DataReader.h"
#include "engine/audio/AudioClip.h"

#include <cstddef>
#include <vector>

namespace engine {

class ClipLibrary;
class IRandomSource;

// How a sound group picks the clip of the next play.
enum class SoundPlayMode { Random, Sequence };

// One named sound: a set of clips with random volume and pitch ranges, a spatial blend and a loop
// flag. Authored as
//   { "clips": ["ball_rim_a", "ball_rim_b"], "volume": [0.8, 1], "pitch": [0.95, 1.05],
//     "spatialBlend": 1, "loop": false, "playMode": "random" }
// where "volume" and "pitch" may also be single numbers; every field but "clips" is optional.
class SoundGroup {
public:
    std::vector<ClipPtr> clips;
    float minVolume = 1, maxVolume = 1;
    float minPitch = 1, maxPitch = 1;
    float spatialBlend = 0;
    bool loop = false;
    SoundPlayMode playMode = SoundPlayMode::Random;

    // Clips come from the library; errors name the file and the field.
    static SoundGroup Read(const DataReader& data, ClipLibrary& library);

    // The clip of the next play: drawn at random, or the next in turn.
    const ClipPtr& NextClip(IRandomSource& random);

private:
    std::size_t next_ = 0;
};

} // namespace engine
