#pragma once

#include "engine/desktop/GlFunctions.h"
#include "engine/desktop/UiTextures.h"

namespace engine::desktop {

// UI textures in the window's OpenGL context, as the ImGui OpenGL backend draws them (the texture
// name is the ImTextureID). Made and used with that context current; once the context has gone
// its textures went with it, and destroying one does nothing.
class GlUiTextures : public UiTextures {
public:
    // Looks the entry points up in the current context; throws std::runtime_error without one.
    GlUiTextures();

    ImTextureID CreateCoverage(int width, int height, const std::uint8_t* coverage) override;
    ImTextureID CreateRgba(int width, int height, const std::uint8_t* rgba) override;
    void Destroy(ImTextureID texture) override;

private:
    unsigned Create(int width, int height, int internalFormat, unsigned format, const std::uint8_t* pixels);

    void* context_; // the context the textures live in
    GlFunctions gl_;
};

} // namespace engine::desktop
