#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/core/Math.h"

namespace Velmora {

/// An SDL window with a GL ES 3.0 context current on it, shared by the desktop host and the headless display.
/// SDL's video is started by the first one made, and stays until ShutDown.
class SdlWindow {
public:
    /// Null, with one line of reason in `error`.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, Vec2Int size, std::uint32_t flags,
                                           std::string& error);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    SDL_Window* Window() const { return window; }
    Vec2Int DrawableSize() const;
    /// Window coordinates, as mouse events give them, to drawable pixels.
    Vec2 ToPixels(Vec2 point) const;
    /// Dots per inch of the display the window is on; 0 when the system does not say.
    float Dpi() const;

    /// Stops SDL altogether, for a program that is about to end.
    static void ShutDown();

private:
    SdlWindow() = default;

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

} // namespace Velmora
