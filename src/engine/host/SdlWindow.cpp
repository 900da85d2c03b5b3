#include "engine/host/SdlWindow.h"

#include <fmt/format.h>

namespace Velmora {
namespace {

int openWindows = 0;

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, Vec2Int size, std::uint32_t flags,
                                           std::string& error) {
    if (openWindows == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = fmt::format("there is no display to open a window on ({})", SDL_GetError());
        return nullptr;
    }
    ++openWindows;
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
        error = fmt::format("the window cannot be opened ({})", SDL_GetError());
        return nullptr;
    }
    opened->context = SDL_GL_CreateContext(opened->window);
    if (!opened->context) {
        error = fmt::format("OpenGL ES 3.0 is not to be had ({})", SDL_GetError());
        return nullptr;
    }
    return opened;
}

SdlWindow::~SdlWindow() {
    if (context) {
        SDL_GL_DeleteContext(context);
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
    if (--openWindows == 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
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
