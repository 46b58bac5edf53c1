#include "engine/audio/SoundGroup.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/platform/Random.h"

#include <utility>

namespace engine {

namespace {

constexpr float kMaxVolume = 4, kMinPitch = 0.05f, kMaxPitch = 4;

// A number or a [min, max] pair.
std::pair<float, float> ReadRange(const DataReader& field, float low, float high) {
    if (!field.Node().is_array()) {
        const float value = field.Float(low, high);
        return {value, value};
    }
    field.ExpectSize(2);
    const float min = field.At(0).Float(low, high);
    const float max = field.At(1).Float(low, high);
    if (max < min) field.Fail("the range's maximum is below its minimum");
    return {min, max};
}

} // namespace

SoundGroup SoundGroup::Read(const DataReader& data, ClipLibrary& library) {
    SoundGroup group;
    const DataReader clips = data["clips"];
    if (clips.Size() == 0) clips.Fail("a sound group needs at least one clip");
    for (std::size_t i = 0; i < clips.Size(); ++i) group.clips.push_back(library.Get(clips.At(i).String()));
    if (data.Has("volume")) std::tie(group.minVolume, group.maxVolume) = ReadRange(data["volume"], 0, kMaxVolume);
    if (data.Has("pitch")) std::tie(group.minPitch, group.maxPitch) = ReadRange(data["pitch"], kMinPitch, kMaxPitch);
    if (data.Has("spatialBlend")) group.spatialBlend = data["spatialBlend"].Float(0, 1);
    group.loop = data.BoolOr("loop", false);
    if (data.Has("playMode")) {
        const DataReader mode = data["playMode"];
        const std::string text = mode.String();
        if (text == "random") group.playMode = SoundPlayMode::Random;
        else if (text == "sequence") group.playMode = SoundPlayMode::Sequence;
        else mode.Fail("\"" + text + "\" is not one of random, sequence");
    }
    return group;
}

const ClipPtr& SoundGroup::NextClip(IRandomSource& random) {
    if (clips.size() == 1) return clips.front();
    if (playMode == SoundPlayMode::Random) return clips[static_cast<std::size_t>(random.Range(0, static_cast<int>(clips.size())))];
    const ClipPtr& clip = clips[next_ % clips.size()];
    next_ = (next_ + 1) % clips.size();
    return clip;
}

} // namespace engine
