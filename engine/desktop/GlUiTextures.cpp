/*
 * Uploads pixel arrays to OpenGL and hands the texture names back as ImTextureID values. The
 * constructor remembers the current context. Create does the upload both public creators share and
 * leaves the texture bound, so that they can change its parameters before they unbind it. Destroy
 * turns the value back into a name, but only while the remembered context is current.
 */
#include "engine/desktop/GlUiTextures.h"

#include <SDL.h>

#include <cstdint>
#include <stdexcept>

namespace engine::desktop {

namespace {
void* CurrentContext() {
    void* context = SDL_GL_GetCurrentContext();
    if (!context) throw std::runtime_error("no OpenGL context is current");
    return context;
}
} // namespace

// context_ is declared before gl_, so a missing context throws before any entry point is looked
// up.
GlUiTextures::GlUiTextures() : context_(CurrentContext()), gl_(GlFunctions::Load()) {}

unsigned GlUiTextures::Create(int width, int height, int internalFormat, unsigned format, const std::uint8_t* pixels) {
    unsigned texture = 0;
    gl_.GenTextures(1, &texture);
    gl_.BindTexture(GL_TEXTURE_2D, texture);
    // Rows arrive without padding. Under OpenGL's default alignment of 4, a one-channel image 5
    // pixels wide would be read at 8 bytes a row.
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

ImTextureID GlUiTextures::CreateCoverage(int width, int height, const std::uint8_t* coverage) {
    const unsigned texture = Create(width, height, GL_R8, GL_RED, coverage);
    // The ImGui shader multiplies the vertex colour by the texel: coverage reads as white with
    // that alpha.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    // GL_R8 stores red alone, so alpha is taken from it: a coverage byte of 128 samples as white
    // at about half opacity.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    gl_.BindTexture(GL_TEXTURE_2D, 0);
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture));
}

ImTextureID GlUiTextures::CreateRgba(int width, int height, const std::uint8_t* rgba) {
    const unsigned texture = Create(width, height, GL_RGBA8, GL_RGBA, rgba);
    // Icons are authored large and drawn at a text's height: mipmaps keep them smooth when small.
    gl_.GenerateMipmap(GL_TEXTURE_2D);
    // Replaces the GL_LINEAR set by Create, which samples level 0 only and would leave the mipmaps
    // unused.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl_.BindTexture(GL_TEXTURE_2D, 0);
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture));
}

void GlUiTextures::Destroy(ImTextureID texture) {
    if (SDL_GL_GetCurrentContext() != context_) return; // its context, and the texture with it, is gone
    const auto name = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(texture));
    gl_.DeleteTextures(1, &name);
}

} // namespace engine::desktop
