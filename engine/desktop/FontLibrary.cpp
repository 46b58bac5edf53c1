#include "engine/desktop/FontLibrary.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine::desktop {

FontLibrary::FontLibrary(std::filesystem::path regular, std::filesystem::path bold) {
    faces_[0].file = std::move(regular);
    faces_[1].file = std::move(bold);
    atlases_.reserve(kKept + 1);
}

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library{FontAtlas::kDejaVuSans, FontAtlas::kDejaVuSansBold};
    return library;
}

int FontLibrary::AtlasHeightFor(float pixelHeight) {
    if (!(pixelHeight == pixelHeight)) return kSmallest; // NaN
    return static_cast<int>(std::lround(std::clamp(pixelHeight, static_cast<float>(kSmallest), static_cast<float>(kLargest))));
}

const std::vector<unsigned char>* FontLibrary::FontData(FontFace which) {
    Face& face = FaceOf(which);
    if (face.failed) return nullptr;
    if (!face.data) {
        try {
            face.data = FontAtlas::ReadFontFile(face.file);
        } catch (const std::runtime_error& error) {
            face.failed = true;
            Log::Error(std::string("texts in this face are not drawn: ") + error.what());
            return nullptr;
        }
    }
    return &*face.data;
}

std::shared_ptr<const FontAtlas> FontLibrary::Atlas(FontFace face, float pixelHeight) {
    const int height = AtlasHeightFor(pixelHeight);
    ++uses_;
    for (Entry& entry : atlases_)
        if (entry.face == face && entry.pixelHeight == height) {
            entry.lastUse = uses_;
            return entry.atlas;
        }
    const std::vector<unsigned char>* data = FontData(face);
    if (!data) return nullptr;
    std::shared_ptr<const FontAtlas> atlas;
    try {
        atlas = std::make_shared<const FontAtlas>(*data, static_cast<float>(height), FaceOf(face).file.string());
    } catch (const std::runtime_error& error) {
        FaceOf(face).failed = true;
        Log::Error(std::string("texts in this face are not drawn: ") + error.what());
        return nullptr;
    }
    atlases_.push_back({face, height, atlas, uses_});
    Trim();
    return atlas;
}

// Drops the least recently asked-for atlases beyond kKept; holders keep theirs.
void FontLibrary::Trim() {
    while (atlases_.size() > kKept) {
        const auto oldest = std::min_element(atlases_.begin(), atlases_.end(),
                                             [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
        atlases_.erase(oldest);
    }
}

} // namespace engine::desktop
