/*
 * Loads a sprite's PNG at the first Find and answers later ones from a map. Load makes a colour
 * and a grey texture together, so the material only selects between two ready textures. Whatever
 * goes wrong leaves an entry with no textures, which makes the caller see 0.
 */
#include "engine/desktop/UiSpriteImages.h"

#include "engine/core/Log.h"

#include <stb_image.h>

#include <algorithm>
#include <vector>

namespace engine::desktop {

namespace {

constexpr int kLargestSide = 2048; // a bound on what a bad file costs

// Refusing '.' and the path separators keeps the lookup inside the folder.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.size() <= 128 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

} // namespace

UiSpriteImages::UiSpriteImages(std::filesystem::path folder, std::string greyScaleMaterial)
    : folder_(std::move(folder)), greyScaleMaterial_(std::move(greyScaleMaterial)) {}

UiSpriteImages::~UiSpriteImages() {
    if (!textures_) return;
    for (auto& [name, entry] : images_) {
        if (entry.colour) textures_->Destroy(entry.colour);
        if (entry.grey) textures_->Destroy(entry.grey);
    }
}

ImTextureID UiSpriteImages::Find(const std::string& sprite, const std::string& material, UiTextures& textures) {
    auto found = images_.find(sprite);
    Entry& entry = found != images_.end() ? found->second : Load(sprite, textures);
    // Without the empty check, an image with no material would match an unset grey-scale name and
    // turn grey.
    return !greyScaleMaterial_.empty() && material == greyScaleMaterial_ ? entry.grey : entry.colour;
}

UiSpriteImages::Entry& UiSpriteImages::Load(const std::string& sprite, UiTextures& textures) {
    // Entered before any check, so that each early return leaves an empty entry behind and the
    // file is not tried again every frame.
    Entry& entry = images_[sprite];
    if (!IsPlainName(sprite)) return entry;
    const std::filesystem::path file = folder_ / (sprite + ".png");
    int width = 0, height = 0, channels = 0;
    // Reads only the header, so the size limit applies before memory is spent on decoding.
    if (!stbi_info(file.c_str(), &width, &height, &channels)) return entry; // a shape or colour, not a picture
    if (width > kLargestSide || height > kLargestSide) {
        Log::Error("the sprite " + file.string() + " is larger than " + std::to_string(kLargestSide) + " pixels a side");
        return entry;
    }
    // The 4 asks for RGBA whatever the file holds; the buffer is four bytes a pixel even when
    // channels says 3.
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        Log::Error("the sprite " + file.string() + " cannot be decoded: " + stbi_failure_reason());
        return entry;
    }
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::uint8_t> grey(pixels, pixels + count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t* p = &grey[i * 4];
        // The weights add up to 1000, so white stays 255 while pure red becomes 76. Alpha is left
        // as it is.
        const auto luma = static_cast<std::uint8_t>((p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000);
        p[0] = p[1] = p[2] = luma;
    }
    // Only one store is remembered for the destructor, so every Find must be given the same one.
    textures_ = &textures;
    entry.colour = textures.CreateRgba(width, height, pixels);
    entry.grey = textures.CreateRgba(width, height, grey.data());
    stbi_image_free(pixels);
    return entry;
}

} // namespace engine::desktop
