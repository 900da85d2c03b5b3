/*
 * Turns frame times into a rate and samples process memory on Linux, keeping the results as
 * ready-made texts. OnUpdate feeds Count, which closes a window once a second has passed and then
 * calls Sample, so the costlier memory queries do not run on each frame.
 */
#include "tools/views/debug/FpsTool.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "utils/ToolString.h"

namespace Velmora {

namespace {

// The second number in statm is the resident page count: 25000 pages of 4096 bytes give 102400000
// bytes. A failed read gives 0.
std::int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) {
        return 0;
    }
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pageSize > 0 ? static_cast<std::int64_t>(resident) * pageSize : 0;
}

} // namespace

FpsTool* FpsTool::LiveOn(const Node& node) {
    for (FpsTool* meter : node.GetComponents<FpsTool>()) {
        if (meter->IsEnabled()) {
            return meter;
        }
    }
    return nullptr;
}

std::string FpsTool::GetFpsInfo() const {
    return fmt::format("{:.1f}", fpsValue);
}

void FpsTool::Sample() {
    // In use plus free equals the whole: an arena of 10 MB with 7 used and 3 free, plus 4 MB
    // mapped directly, reads 11, 3 and 14.
    const struct mallinfo2 heap = mallinfo2();
    memoryInfo = ToolString::GetSizeInfo(ResidentBytes());
    textureMemoryInfo = ToolString::GetSizeInfo(static_cast<std::int64_t>(heap.uordblks + heap.hblkhd));
    unusedMemoryInfo = ToolString::GetSizeInfo(static_cast<std::int64_t>(heap.fordblks));
    cpuInfo = ToolString::GetSizeInfo(static_cast<std::int64_t>(heap.arena + heap.hblkhd));
}

void FpsTool::OnStart() {
    beginMemoryInfo = ToolString::GetSizeInfo(ResidentBytes());
    // Fills the resident reading at once; the heap texts stay empty until the first window closes.
    memoryInfo = beginMemoryInfo;
}

void FpsTool::Count(float frameSeconds) {
    ++num;
    nowTime += frameSeconds;
    if (nowTime >= 1) {
        // Divides by the real length, not by one second: three frames of 0.4 s give 3 / 1.2 = 2.5.
        // The excess 0.2 s is dropped.
        fpsValue = static_cast<float>(num) / nowTime;
        Sample();
        num = 0;
        nowTime = 0;
        measured = true;
    } else if (!measured && nowTime > 0) {
        // Until the first whole second the overlay reads the frames so far, not a rate of 0.
        fpsValue = static_cast<float>(num) / nowTime;
    }
}

void FpsTool::OnUpdate() {
    Count(Time::UnscaledDelta());
}

VELMORA_COMPONENT(FpsTool);

} // namespace Velmora
