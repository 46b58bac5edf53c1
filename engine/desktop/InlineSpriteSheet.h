#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine::desktop {

// The default sheet of the images rich texts place inline with <sprite=N>: for each index an
// RGBA picture, read once from the PNG files a sheet file names.
class InlineSpriteSheet {
public:
    struct Sprite {
        int index = -1;
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba; // rows from the top, alpha not premultiplied
    };

    InlineSpriteSheet() = default;
    // Reads {"sprites": [{"index": 0, "image": "gold.png"}, ...]}, images relative to the sheet's
    // folder. Throws std::runtime_error naming the file and the entry when the sheet cannot be
    // read, an entry is malformed or repeats an index, or an image is missing or not a picture.
    static InlineSpriteSheet Load(const std::filesystem::path& sheet);

    // Null when the sheet has no image for index.
    const Sprite* Find(int index) const;
    const std::vector<Sprite>& sprites() const { return sprites_; }

private:
    std::vector<Sprite> sprites_;
};

} // namespace engine::desktop
