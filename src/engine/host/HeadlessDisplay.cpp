/*
 * Opens a hidden window on SDL's offscreen driver, puts a renderer on it and tells Screen its
 * size. The destructor undoes this in reverse, also when Open gives up halfway.
 */
#include "engine/host/HeadlessDisplay.h"

#include <GLES3/gl3.h>

#include "engine/host/SdlWindow.h"
#include "engine/render/Screen.h"

namespace Velmora {

struct HeadlessDisplay::Parts {
    std::unique_ptr<SdlWindow> window;
};

std::unique_ptr<HeadlessDisplay> HeadlessDisplay::Open(Vec2Int size, std::string& error) {
    // The offscreen driver needs no display; it has to be chosen before SDL's video starts.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The constructor is private, so make_unique cannot call it.
    std::unique_ptr<HeadlessDisplay> display(new HeadlessDisplay());
    display->parts = std::make_unique<Parts>();
    display->parts->window = SdlWindow::Open("headless", size, SDL_WINDOW_HIDDEN, error);
    if (!display->parts->window) {
        return nullptr;
    }
    display->renderer = Renderer::Create(error);
    if (!display->renderer) {
        return nullptr;
    }
    display->surfaceSize = display->parts->window->DrawableSize();
    Screen::SetWindow(display->surfaceSize);
    return display;
}

HeadlessDisplay::~HeadlessDisplay() {
    // The renderer goes before the window it draws on, and the driver hint is reset only once both
    // are gone.
    renderer.reset();
    parts.reset();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

void HeadlessDisplay::Resize(Vec2Int size) {
    // Clamped on each axis to between 1 and the surface's size, so 0x0 becomes 1x1.
    Screen::SetWindow(glm::clamp(size, Vec2Int(1), surfaceSize));
}

void HeadlessDisplay::Finish() {
    glFinish();
}

} // namespace Velmora
