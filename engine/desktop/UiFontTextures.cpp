/*
 * Keeps one texture per face and whole pixel height, found by a linear search and stamped with the
 * current frame when asked for. The returned pointer leads into fonts_, so use it before the next
 * For or EndFrame, which may move or drop entries.
 */
#include "engine/desktop/UiFontTextures.h"

namespace engine::desktop {

UiFontTextures::UiFontTextures(FontLibrary& library, UiTextures& textures) : library_(library), textures_(textures) {
    fonts_.reserve(16);
}

UiFontTextures::~UiFontTextures() {
    for (const Entry& entry : fonts_) textures_.Destroy(entry.font.texture);
}

const UiFontTextures::Font* UiFontTextures::For(FontFace face, float pixelHeight) {
    const int height = FontLibrary::AtlasHeightFor(pixelHeight);
    for (Entry& entry : fonts_)
        if (entry.face == face && entry.pixelHeight == height) {
            entry.lastFrame = frame_;
            return &entry.font;
        }
    std::shared_ptr<const FontAtlas> atlas = library_.Atlas(face, pixelHeight);
    if (!atlas) return nullptr;
    const ImTextureID texture = textures_.CreateCoverage(atlas->width(), atlas->height(), atlas->coverage().data());
    fonts_.push_back({face, height, {std::move(atlas), texture}, frame_});
    return &fonts_.back().font;
}

void UiFontTextures::EndFrame() {
    ++frame_;
    std::erase_if(fonts_, [this](const Entry& entry) {
        // A font last asked for in frame 10 stays while frame_ is at most 130 and goes when
        // EndFrame makes it 131.
        if (frame_ - entry.lastFrame <= kIdleFrames) return false;
        textures_.Destroy(entry.font.texture);
        return true;
    });
}

} // namespace engine::desktop
