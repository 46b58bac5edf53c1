/*
 * Turns a JSON list of index and image pairs into decoded RGBA pictures held in memory. Load
 * checks each entry in full before ReadImage opens its picture, and the first problem throws, so a
 * caller gets a whole sheet or none. Find serves lookups afterwards and also spots repeated
 * indices while the sheet is being built.
 */
#include "engine/desktop/InlineSpriteSheet.h"

#include <nlohmann/json.hpp>
#include <stb_image.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace engine::desktop {

namespace {

// The largest inline image taken: far above any text's height, and a bound on what a bad file costs.
constexpr int kLargestSide = 1024;

InlineSpriteSheet::Sprite ReadImage(int index, const std::filesystem::path& file, const std::string& where) {
    int width = 0, height = 0, channels = 0;
    // stbi_info reads the size from the header alone, so an oversized picture is refused before
    // its pixels are decoded.
    if (!stbi_info(file.c_str(), &width, &height, &channels))
        throw std::runtime_error(where + ": " + file.string() + " is missing or not a picture");
    if (width > kLargestSide || height > kLargestSide)
        throw std::runtime_error(where + ": " + file.string() + " is larger than " + std::to_string(kLargestSide) +
                                 " pixels a side");
    // The last argument forces four channels whatever the file holds; a picture without alpha
    // comes out opaque.
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) throw std::runtime_error(where + ": " + file.string() + " cannot be decoded: " + stbi_failure_reason());
    InlineSpriteSheet::Sprite sprite{index, width, height, {}};
    // Four bytes a pixel: 64 x 32 copies 8192 bytes. The copy lets stb's own buffer be freed at
    // once.
    sprite.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return sprite;
}

} // namespace

InlineSpriteSheet InlineSpriteSheet::Load(const std::filesystem::path& sheet) {
    std::ifstream in(sheet);
    if (!in) throw std::runtime_error("cannot read the sprite sheet " + sheet.string());
    // With exceptions off, malformed JSON yields a discarded value, which is no object and so
    // fails the next test.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object() || !document.contains("sprites") || !document["sprites"].is_array())
        throw std::runtime_error("the sprite sheet " + sheet.string() + " holds no \"sprites\" list");

    InlineSpriteSheet result;
    const nlohmann::json& list = document["sprites"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = sheet.string() + " sprites[" + std::to_string(i) + "]";
        const nlohmann::json& entry = list[i];
        if (!entry.is_object() || !entry.contains("index") || !entry["index"].is_number_integer() ||
            !entry.contains("image") || !entry["image"].is_string())
            throw std::runtime_error(where + ": expected {\"index\": a whole number, \"image\": a file name}");
        // Taken as long long so that the range is tested before the value is narrowed to int.
        const long long index = entry["index"].get<long long>();
        if (index < 0 || index > 1000) throw std::runtime_error(where + ": index " + std::to_string(index) + " is outside 0 to 1000");
        const std::filesystem::path image = entry["image"].get<std::string>();
        // Compares whole path components: "icons/../gold.png" is refused, while "gold..png"
        // passes.
        for (const auto& part : image)
            if (part == "..") throw std::runtime_error(where + ": the image must lie in the sheet's folder");
        // Joining an absolute path to the sheet's folder would drop the folder, so such paths are
        // refused first.
        if (image.empty() || image.is_absolute()) throw std::runtime_error(where + ": the image must lie in the sheet's folder");
        if (result.Find(static_cast<int>(index)))
            throw std::runtime_error(where + ": index " + std::to_string(index) + " is named twice");
        result.sprites_.push_back(
            ReadImage(static_cast<int>(index), sheet.parent_path() / image, where));
    }
    return result;
}

// Linear search. The pointer leads into sprites_ and is good only as long as this sheet keeps that
// vector unchanged.
const InlineSpriteSheet::Sprite* InlineSpriteSheet::Find(int index) const {
    for (const Sprite& sprite : sprites_)
        if (sprite.index == index) return &sprite;
    return nullptr;
}

} // namespace engine::desktop
