#pragma once

#include "engine/desktop/FontLibrary.h"
#include "engine/desktop/UiTextures.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::desktop {

// The glyph atlases the UI painter draws with, each made into a texture the first frame its face
// and pixel height are shown, and dropped after a while unshown (a resize leaves the old sizes
// behind). Finding a font already made allocates nothing.
class UiFontTextures {
public:
    static constexpr std::uint64_t kIdleFrames = 120;

    struct Font {
        std::shared_ptr<const FontAtlas> atlas;
        ImTextureID texture = nullptr;
    };

    UiFontTextures(FontLibrary& library, UiTextures& textures);
    ~UiFontTextures();
    UiFontTextures(const UiFontTextures&) = delete;
    UiFontTextures& operator=(const UiFontTextures&) = delete;

    // The font of face at a pixel height (rounded as the library rounds it); null when the face
    // has no usable font file.
    const Font* For(FontFace face, float pixelHeight);
    // Ends a frame: fonts unused for kIdleFrames frames give their textures back.
    void EndFrame();
    std::size_t size() const { return fonts_.size(); }

private:
    struct Entry {
        FontFace face;
        int pixelHeight;
        Font font;
        std::uint64_t lastFrame;
    };

    FontLibrary& library_;
    UiTextures& textures_;
    std::vector<Entry> fonts_;
    std::uint64_t frame_ = 0;
};

} // namespace engine::desktop
