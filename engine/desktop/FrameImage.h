#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine::desktop {

struct GlFunctions;

// A drawn frame: 8-bit RGBA pixels, rows from the top of the screen down.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* Pixel(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    }

    // Reads what has been drawn into the back buffer so far (call before presenting it).
    static FrameImage Capture(const GlFunctions& gl, int width, int height);
    // Writes the image as a PNG file; false when the file cannot be written.
    bool WritePng(const std::filesystem::path& file) const;
};

} // namespace engine::desktop
