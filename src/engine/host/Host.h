#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Velmora {

struct HostOptions {
    /// The window's size in pixels, before it is fitted to the monitor.
    Vec2Int size{static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight)};
    std::string title = "Velmora";
    /// A picture file for the window's icon; none keeps the system's.
    std::string iconFile;
    /// 0 takes one from the system.
    std::uint64_t seed = 0;
    /// Waits for the display between frames; the host also paces itself to the engine's target frame rate.
    bool vsync = true;
};

/// The desktop host: a resizable portrait window with a GL ES 3 context, the engine stepped at the display's pace,
/// and the window's events turned into input and into the application's life cycle, as a phone would report them.
/// Minimising pauses; losing focus is focus loss; closing the window or SIGTERM is focus loss, pause and quit.
namespace Host {

/// Takes the host's own options (`--size WxH`) out of the command line, leaving the others in `rest` in order.
/// False, with the reason, for an option it cannot read.
bool ParseOptions(const std::vector<std::string>& arguments, HostOptions& options, std::vector<std::string>& rest,
                  std::string& error);

/// Opens the window, makes the engine and the renderer, calls `startGame` to build the first scene, and runs frames
/// until the window closes or the game asks to quit. Gives the exit code: non-zero, after one clear message, when
/// there is no display or no GL ES 3.
int RunDesktop(const HostOptions& options, const std::function<void()>& startGame);

/// The largest size of the same shape that fits in `usable` with a margin, or `wanted` itself when it fits.
Vec2Int FitToMonitor(Vec2Int wanted, Vec2Int usable);

} // namespace Host

} // namespace Velmora
