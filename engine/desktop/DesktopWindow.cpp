#include "engine/desktop/DesktopWindow.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <stdexcept>

namespace engine::desktop {

namespace {
[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// The GL driver module that the context loaded stays loaded until the process ends (as it would in
// any case, the window lasting the whole run). Unloaded at the end, it would take with it what a
// leak check needs to see that the memory it keeps is still its own.
void KeepGlDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* module, std::size_t, void*) {
            const char* name = module->dlpi_name;
            if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "libgallium")))
                dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE); // kept on purpose, never closed
            return 0;
        },
        nullptr);
}
} // namespace

DesktopWindow::DesktopWindow(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot start the video system");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("cannot open the window");
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("cannot create an OpenGL 3.3 context");
    }
    SDL_GL_MakeCurrent(window_, context_);
    KeepGlDriverLoaded();
    // A driver without vsync (a virtual display) simply presents at once.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    try {
        gl_ = GlFunctions::Load();
    } catch (...) {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
}

DesktopWindow::~DesktopWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last user of SDL also lets go of what SDL holds for the whole process (its system bus
    // connection); sound may still be playing through SDL, in which case it stays.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

PixelSize DesktopWindow::WindowSize() const {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

PixelSize DesktopWindow::DrawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

void DesktopWindow::Present() { SDL_GL_SwapWindow(window_); }

} // namespace engine::desktop
