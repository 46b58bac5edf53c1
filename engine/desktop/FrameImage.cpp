#include "engine/desktop/FrameImage.h"

#include "engine/desktop/GlFunctions.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace engine::desktop {

FrameImage FrameImage::Capture(const GlFunctions& gl, int width, int height) {
    FrameImage image;
    image.width = std::max(width, 0);
    image.height = std::max(height, 0);
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    image.rgba.resize(row * static_cast<std::size_t>(image.height));
    if (image.rgba.empty()) return image;
    gl.ReadBuffer(GL_BACK);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // OpenGL counts rows from the bottom; images from the top.
    std::vector<std::uint8_t> swap(row);
    for (int y = 0; y < image.height / 2; ++y) {
        std::uint8_t* top = image.rgba.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* bottom = image.rgba.data() + static_cast<std::size_t>(image.height - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    // The frame is shown opaque whatever the buffer kept in alpha.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

bool FrameImage::WritePng(const std::filesystem::path& file) const {
    if (width <= 0 || height <= 0) return false;
    return stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

} // namespace engine::desktop
