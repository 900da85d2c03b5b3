#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace Velmora {

/// A GL ES 3 context with no window on screen, and a renderer on it, for what draws without a display: the playtest
/// driver, tests and benchmarks. Its surface is made at the largest size asked for; a smaller window size draws in
/// its top-left part. One at a time.
class HeadlessDisplay {
public:
    /// Null, with the reason in `error`, when no such context can be made.
    static std::unique_ptr<HeadlessDisplay> Open(Vec2Int size, std::string& error);
    HeadlessDisplay(const HeadlessDisplay&) = delete;
    HeadlessDisplay& operator=(const HeadlessDisplay&) = delete;
    ~HeadlessDisplay();

    Renderer& GetRenderer() { return *renderer; }
    /// Sets the window size the screen reports; at most the size it was opened with.
    void Resize(Vec2Int size);
    /// Waits until everything asked of the GPU is drawn, so that a measured frame includes its drawing.
    void Finish();

private:
    HeadlessDisplay() = default;

    struct Parts;
    std::unique_ptr<Parts> parts;
    std::unique_ptr<Renderer> renderer;
    Vec2Int surfaceSize{0};
};

} // namespace Velmora
