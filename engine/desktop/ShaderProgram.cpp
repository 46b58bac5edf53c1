/*
 * Compiles two GLSL sources, links them into a program and hands its name to the caller, who owns
 * it. OpenGL does not throw, so the status is read back after compiling and after linking, and a
 * failure becomes an exception carrying the driver's log, cut to 1023 characters. The context
 * these functions belong to must be current.
 */
#include "engine/desktop/ShaderProgram.h"

#include <stdexcept>
#include <string>

namespace engine::desktop {

namespace {

unsigned Compile(const GlFunctions& gl, GLenum kind, const char* source) {
    const unsigned shader = gl.CreateShader(kind);
    gl.ShaderSource(shader, 1, &source, nullptr);
    gl.CompileShader(shader);
    GLint ok = 0;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
        gl.DeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return shader;
}

} // namespace

unsigned BuildShaderProgram(const GlFunctions& gl, const char* vertexSource, const char* fragmentSource) {
    const unsigned vertex = Compile(gl, GL_VERTEX_SHADER, vertexSource);
    const unsigned fragment = Compile(gl, GL_FRAGMENT_SHADER, fragmentSource);
    const unsigned program = gl.CreateProgram();
    gl.AttachShader(program, vertex);
    gl.AttachShader(program, fragment);
    gl.LinkProgram(program);
    // Attached shaders are only marked here: they live on until the program itself is deleted.
    gl.DeleteShader(vertex);
    gl.DeleteShader(fragment);
    GLint ok = 0;
    gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl.GetProgramInfoLog(program, sizeof log, nullptr, log);
        gl.DeleteProgram(program);
        throw std::runtime_error(std::string("shader program does not link: ") + log);
    }
    return program;
}

} // namespace engine::desktop
