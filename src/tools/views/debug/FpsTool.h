#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Velmora {

/// The frame-rate and memory meter of the debug overlay. It counts frames over windows of a second or more, on the
/// unscaled clock so that a paused game still reads true, and samples the process's memory once a window: what it
/// holds from the system, what of its heap is in use and free, and the heap's whole size, each as a size text. The
/// window controller adds it to its own node when the debug panel's frame-rate switch is on; the panel draws what
/// it reads.
class FpsTool : public Component {
public:
    /// The enabled meter on that node, or null; one being taken off is disabled first.
    static FpsTool* LiveOn(const Node& node);

    float Fps() const { return fpsValue; }
    std::string GetFpsInfo() const;
    /// Resident memory at the last window.
    const std::string& GetMemoryInfo() const { return memoryInfo; }
    /// Heap in use at the last window.
    const std::string& GetTextureMemoryInfo() const { return textureMemoryInfo; }
    /// Heap the process holds but does not use.
    const std::string& GetUnusedMemoryInfo() const { return unusedMemoryInfo; }
    /// The heap's whole size.
    const std::string& GetCPUInfo() const { return cpuInfo; }
    /// Resident memory when the meter started.
    const std::string& BeginMemoryInfo() const { return beginMemoryInfo; }
    // Named sections of a frame for a profiler; the meter keeps none.
    void BeginSample(const std::string& /*name*/) {}
    void EndSample() {}

    /// One frame of `seconds`; OnUpdate feeds it the unscaled frame time.
    void Count(float seconds);
    void OnStart() override;
    void OnUpdate() override;

private:
    void Sample();

    int num = 0;
    float nowTime = 0;
    float fpsValue = 0;
    /// Whether a whole window has been counted.
    bool measured = false;
    std::string beginMemoryInfo;
    std::string memoryInfo;
    std::string textureMemoryInfo;
    std::string unusedMemoryInfo;
    std::string cpuInfo;
};

} // namespace Velmora
