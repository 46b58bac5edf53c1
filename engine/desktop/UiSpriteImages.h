#pragma once

#include "engine/desktop/UiTextures.h"

#include <filesystem>
#include <string>
#include <unordered_map>

namespace engine::desktop {

// The pictures UI images name by sprite: "<folder>/<sprite>.png", read and made into a texture at
// the first ask, and in grey for images drawn with the grey-scale material. A sprite with no file
// is remembered as missing and asked for no more. Names other than letters, digits, '_' and '-'
// are never looked up as files. Destroy it before the textures it made.
class UiSpriteImages {
public:
    UiSpriteImages(std::filesystem::path folder, std::string greyScaleMaterial);
    ~UiSpriteImages();
    UiSpriteImages(const UiSpriteImages&) = delete;
    UiSpriteImages& operator=(const UiSpriteImages&) = delete;

    // The texture of sprite drawn with material, or null when there is no such picture.
    ImTextureID Find(const std::string& sprite, const std::string& material, UiTextures& textures);
    std::size_t LoadedCount() const { return images_.size(); }

private:
    struct Entry {
        ImTextureID colour = 0, grey = 0; // 0: none
    };
    Entry& Load(const std::string& sprite, UiTextures& textures);

    std::filesystem::path folder_;
    std::string greyScaleMaterial_;
    UiTextures* textures_ = nullptr; // the store the entries' textures were made in
    std::unordered_map<std::string, Entry> images_;
};

} // namespace engine::desktop
