#pragma once

#include "engine/desktop/FontAtlas.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace engine::desktop {

enum class FontFace { Regular, Bold };

// The one source of type for everything the window draws: each face's file read once, and an
// atlas per face and whole pixel height rasterised the first time it is asked for, then shared.
// Holders keep an atlas alive; the library itself keeps the most recently used few, so that a
// window dragged through many sizes does not pile up bitmaps. A face whose file cannot be read or
// is no font gives no atlases, and the library says so once.
class FontLibrary {
public:
    static constexpr int kSmallest = 4, kLargest = 256; // pixel heights an atlas is made at
    static constexpr std::size_t kKept = 24;           // atlases kept when no one holds them

    FontLibrary(std::filesystem::path regular, std::filesystem::path bold);

    // DejaVu Sans and DejaVu Sans Bold, as tools/setup installs them.
    static FontLibrary& Shared();

    // The atlas of face at pixelHeight rounded to whole pixels and held to kSmallest..kLargest;
    // null when the face has no usable font file.
    std::shared_ptr<const FontAtlas> Atlas(FontFace face, float pixelHeight);
    // The face's file as read, or null when it could not be.
    const std::vector<unsigned char>* FontData(FontFace face);

    // The whole pixel height an atlas is made at for a wanted height.
    static int AtlasHeightFor(float pixelHeight);
    std::size_t cachedAtlases() const { return atlases_.size(); }

private:
    struct Face {
        std::filesystem::path file;
        std::optional<std::vector<unsigned char>> data; // read on first use
        bool failed = false;
    };
    struct Entry {
        FontFace face;
        int pixelHeight;
        std::shared_ptr<const FontAtlas> atlas;
        std::uint64_t lastUse;
    };

    Face& FaceOf(FontFace face) { return faces_[face == FontFace::Bold ? 1 : 0]; }
    void Trim();

    std::array<Face, 2> faces_;
    std::vector<Entry> atlases_;
    std::uint64_t uses_ = 0;
};

} // namespace engine::desktop
