#pragma once

#include <imgui.h>

#include <cstdint>

namespace engine::desktop {

// Where the UI painter's pictures live: the glyph atlases and inline images it draws from, made
// into textures a Dear ImGui draw list can name. The window's store is OpenGL; tests count.
class UiTextures {
public:
    virtual ~UiTextures() = default;
    // A coverage bitmap (one byte a texel, rows from the top) drawn as white of that opacity, so
    // that a vertex colour tints it.
    virtual ImTextureID CreateCoverage(int width, int height, const std::uint8_t* coverage) = 0;
    // 8-bit RGBA pixels, rows from the top, alpha not premultiplied.
    virtual ImTextureID CreateRgba(int width, int height, const std::uint8_t* rgba) = 0;
    virtual void Destroy(ImTextureID texture) = 0;
};

} // namespace engine::desktop
