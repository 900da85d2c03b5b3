#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

/// The frame-rate and memory meter of the debug overlay. It counts frames over windows of a second or more, on the
/// unscaled clock so that a paused game still reads true, and samples the process's resident memory once a window.
/// The window controller adds it to its own node when the debug panel's frame-rate switch is on; the panel draws
/// what it reads.
class FpsTool : public Component {
public:
    /// The enabled meter on that node, or null; one being taken off is disabled first.
    static FpsTool* LiveOn(const Node& node);

    float Fps() const { return fpsValue; }
    /// Resident memory in megabytes at the last window, or 0 where the system does not say.
    float MemoryMb() const { return memoryMb; }

    /// One frame of `seconds`; OnUpdate feeds it the unscaled frame time.
    void Count(float seconds);

    void OnUpdate() override;

private:
    int frames = 0;
    float seconds = 0;
    float fpsValue = 0;
    float memoryMb = 0;
};

} // namespace Velmora
