#include "engine/host/SdlWindow.h"

#include <dlfcn.h>
#include <link.h>

#include <fmt/format.h>

namespace Velmora {
namespace {

/// SDL's video is started once and kept to the end of the process: stopping it unloads the GL driver, whose memory
/// would then read as lost, and a later window would pay for loading it again.
bool videoStarted = false;

/// Keeps every library loaded so far, the GL driver among them, until the process ends. The driver's own clean-up
/// at exit would unload it before the program's last checks ran, and memory it still holds would read as lost.
void KeepLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (library->dlpi_name && library->dlpi_name[0]) {
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, Vec2Int size, std::uint32_t flags,
                                           std::string& error) {
    if (!videoStarted) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = fmt::format("there is no display to open a window on ({})", SDL_GetError());
            return nullptr;
        }
        videoStarted = true;
    }
    std::unique_ptr<SdlWindow> opened(new SdlWindow());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    opened->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      flags | SDL_WINDOW_OPENGL);
    if (!opened->window) {
        error = fmt::format("no window with OpenGL ES 3 can be opened ({})", SDL_GetError());
        return nullptr;
    }
    opened->context = SDL_GL_CreateContext(opened->window);
    if (!opened->context) {
        error = fmt::format("OpenGL ES 3.0 is not to be had ({})", SDL_GetError());
        return nullptr;
    }
    KeepLibrariesLoaded();
    return opened;
}

SdlWindow::~SdlWindow() {
    if (context) {
        SDL_GL_DeleteContext(context);
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
}

void SdlWindow::ShutDown() {
    SDL_Quit();
    videoStarted = false;
}

Vec2Int SdlWindow::DrawableSize() const {
    Vec2Int size{0};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

Vec2 SdlWindow::ToPixels(Vec2 point) const {
    Vec2Int points{0};
    SDL_GetWindowSize(window, &points.x, &points.y);
    const Vec2Int pixels = DrawableSize();
    return points.x > 0 && points.y > 0 ? point * Vec2(pixels) / Vec2(points) : point;
}

float SdlWindow::Dpi() const {
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) {
        return 0;
    }
    return dpi;
}

} // namespace Velmora
