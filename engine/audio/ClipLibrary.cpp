#include "engine/audio/ClipLibrary.h"

#include "engine/assets/DataReader.h"
#include "engine/audio/ClipSynth.h"

namespace engine {

ClipLibrary::ClipLibrary(std::filesystem::path folder, int sampleRate)
    : loader_(std::move(folder)), sampleRate_(sampleRate) {}

ClipPtr ClipLibrary::Get(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    const ResourceLoader::Document document = loader_.Load(name);
    const DataReader data(*document, loader_.PathOf(name).string());
    // The description is checked now, so that a fault in it shows at load; the samples are made
    // when the clip is first heard.
    ClipPtr clip = ClipSynth::BuildOnFirstUse(std::string(name), ClipSynth::Read(data, sampleRate_), sampleRate_);
    // The document is only needed once; the clip is what is kept.
    loader_.ClearCache();
    clips_.emplace(std::string(name), clip);
    return clip;
}

} // namespace engine
