#pragma once

#include "engine/desktop/GlFunctions.h"

namespace engine::desktop {

// Compiles a vertex and a fragment shader and links them into a program; throws
// std::runtime_error with the driver's log when either does not compile or they do not link.
unsigned BuildShaderProgram(const GlFunctions& gl, const char* vertexSource, const char* fragmentSource);

} // namespace engine::desktop
