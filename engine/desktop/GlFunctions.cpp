#include "engine/desktop/GlFunctions.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace engine::desktop {

GlFunctions GlFunctions::Load() {
    GlFunctions gl;
#define QV_GL_LOAD(type, member, name)                                                  \
    gl.member = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name));                   \
    if (!gl.member) throw std::runtime_error("OpenGL function " #name " is not available");
    QV_GL_FUNCTIONS(QV_GL_LOAD)
#undef QV_GL_LOAD
    return gl;
}

} // namespace engine::desktop
