#pragma once

#include <GL/glcorearb.h>

namespace engine::desktop {

// The OpenGL 3.3 core entry points the renderer and the frame capture use, looked up through the
// window's context once it is current.
#define QV_GL_FUNCTIONS(X)                                          \
    X(PFNGLCLEARCOLORPROC, ClearColor, glClearColor)                \
    X(PFNGLCLEARPROC, Clear, glClear)                               \
    X(PFNGLVIEWPORTPROC, Viewport, glViewport)                      \
    X(PFNGLENABLEPROC, Enable, glEnable)                            \
    X(PFNGLDISABLEPROC, Disable, glDisable)                         \
    X(PFNGLDEPTHFUNCPROC, DepthFunc, glDepthFunc)                   \
    X(PFNGLGETERRORPROC, GetError, glGetError)                      \
    X(PFNGLPIXELSTOREIPROC, PixelStorei, glPixelStorei)             \
    X(PFNGLREADBUFFERPROC, ReadBuffer, glReadBuffer)                \
    X(PFNGLREADPIXELSPROC, ReadPixels, glReadPixels)                \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays, glGenVertexArrays) \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray, glBindVertexArray) \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays, glDeleteVertexArrays) \
    X(PFNGLGENBUFFERSPROC, GenBuffers, glGenBuffers)                \
    X(PFNGLBINDBUFFERPROC, BindBuffer, glBindBuffer)                \
    X(PFNGLBUFFERDATAPROC, BufferData, glBufferData)                \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers, glDeleteBuffers)       \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer, glVertexAttribPointer) \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray, glEnableVertexAttribArray) \
    X(PFNGLCREATESHADERPROC, CreateShader, glCreateShader)          \
    X(PFNGLSHADERSOURCEPROC, ShaderSource, glShaderSource)          \
    X(PFNGLCOMPILESHADERPROC, CompileShader, glCompileShader)       \
    X(PFNGLGETSHADERIVPROC, GetShaderiv, glGetShaderiv)             \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog, glGetShaderInfoLog) \
    X(PFNGLDELETESHADERPROC, DeleteShader, glDeleteShader)          \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram, glCreateProgram)       \
    X(PFNGLATTACHSHADERPROC, AttachShader, glAttachShader)          \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation, glBindAttribLocation) \
    X(PFNGLLINKPROGRAMPROC, LinkProgram, glLinkProgram)             \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv, glGetProgramiv)          \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog, glGetProgramInfoLog) \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram, glDeleteProgram)       \
    X(PFNGLUSEPROGRAMPROC, UseProgram, glUseProgram)                \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation, glGetUniformLocation) \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv, glUniformMatrix4fv) \
    X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv, glUniformMatrix3fv) \
    X(PFNGLUNIFORM3FPROC, Uniform3f, glUniform3f)                   \
    X(PFNGLUNIFORM4FPROC, Uniform4f, glUniform4f)                   \
    X(PFNGLDRAWELEMENTSPROC, DrawElements, glDrawElements)          \
    X(PFNGLDRAWARRAYSPROC, DrawArrays, glDrawArrays)                \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced, glDrawElementsInstanced) \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor, glVertexAttribDivisor) \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData, glBufferSubData)       \
    X(PFNGLFRONTFACEPROC, FrontFace, glFrontFace)                   \
    X(PFNGLFLUSHPROC, Flush, glFlush)                               \
    X(PFNGLGENTEXTURESPROC, GenTextures, glGenTextures)             \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures, glDeleteTextures)    \
    X(PFNGLBINDTEXTUREPROC, BindTexture, glBindTexture)             \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D, glTexImage2D)                \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri, glTexParameteri)       \
    X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap, glGenerateMipmap)    \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture, glActiveTexture)       \
    X(PFNGLBLENDFUNCPROC, BlendFunc, glBlendFunc)                   \
    X(PFNGLDEPTHMASKPROC, DepthMask, glDepthMask)                   \
    X(PFNGLUNIFORM1IPROC, Uniform1i, glUniform1i)                   \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers, glGenFramebuffers) \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer, glBindFramebuffer) \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D, glFramebufferTexture2D) \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus, glCheckFramebufferStatus) \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers, glDeleteFramebuffers) \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers, glGenRenderbuffers) \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer, glBindRenderbuffer) \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage, glRenderbufferStorage) \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer, glFramebufferRenderbuffer) \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers, glDeleteRenderbuffers) \
    X(PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, RenderbufferStorageMultisample, glRenderbufferStorageMultisample) \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer, glBlitFramebuffer) \
    X(PFNGLGETINTEGERVPROC, GetIntegerv, glGetIntegerv)

struct GlFunctions {
#define QV_GL_MEMBER(type, member, name) type member = nullptr;
    QV_GL_FUNCTIONS(QV_GL_MEMBER)
#undef QV_GL_MEMBER

    // Looks every entry point up in the current context; throws std::runtime_error naming the
    // first one that is missing.
    static GlFunctions Load();
};

} // namespace engine::desktop
