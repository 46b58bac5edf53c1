#pragma once

#include "engine/assets/ResourceLoader.h"
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Clips by name, read from <folder>/<name>.json (see ClipSynth) on first ask and cached; a clip's
// samples are synthesised only when it is first heard.
// Main thread only.
class ClipLibrary {
public:
    explicit ClipLibrary(std::filesystem::path folder, int sampleRate = AudioClip::kDefaultSampleRate);

    // Throws AssetError for a missing or invalid description, naming the file and the field.
    ClipPtr Get(std::string_view name);
    bool Has(std::string_view name) const { return loader_.Exists(name); }
    int sampleRate() const { return sampleRate_; }

private:
    ResourceLoader loader_;
    int sampleRate_;
    std::map<std::string, ClipPtr, std::less<>> clips_;
};

} // namespace engine
