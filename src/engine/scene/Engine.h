#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace Velmora {

/// One run of the game: the scene and every per-run instance live as long as it does. Whoever hosts the game (the
/// desktop window, the playtest driver or a test) makes one, steps it and tells it what happens to the application.
class Engine {
public:
    /// There is one at a time.
    static Engine& Get();

    explicit Engine(std::uint64_t randomSeed);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs one frame, without drawing it.
    void Step(float realSeconds);

    // Each report goes to the signal's listeners first, then to the running components.
    void ReportFocus(bool hasFocus);
    void ReportPause(bool isPaused);
    void ReportQuit();
    void ReportLowMemory();

    bool HasFocus() const { return focused; }
    bool IsPaused() const { return paused; }

    /// Asks the host to close, as the window's close button does.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    Signal<bool> focusChanged;
    Signal<bool> pauseChanged;
    Signal<> quitting;
    Signal<> lowMemory;

    int targetFrameRate = 60;
    /// Whether frames go on while the application has no focus. Without it the desktop host steps nothing from the
    /// loss of focus until focus returns; the reports of both still arrive.
    bool runInBackground = false;
    /// Keeps the display from blanking or locking while the game runs; without it the system's own timeout holds.
    bool neverSleep = false;

    /// Asks the host for a window of this many pixels. The host fits it to the monitor, keeping its shape, and the
    /// screen changes on a later frame, as after a resize by hand; the last request before then wins.
    void RequestWindowSize(Vec2Int pixels) { windowSizeRequest = pixels; }
    /// The request since the host last took one, once.
    std::optional<Vec2Int> TakeWindowSizeRequest() { return std::exchange(windowSizeRequest, std::nullopt); }

private:
    std::optional<Vec2Int> windowSizeRequest;
    float untilFixedStep = 0;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
};

} // namespace Velmora
