#include "tools/views/debug/FpsTool.h"

#include <fstream>
#include <unistd.h>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Velmora {

namespace {

float ResidentMemoryMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) {
        return 0;
    }
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pageSize > 0 ? static_cast<float>(resident) * static_cast<float>(pageSize) / (1024.0f * 1024.0f) : 0;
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

void FpsTool::Count(float frameSeconds) {
    ++frames;
    seconds += frameSeconds;
    if (seconds >= 1) {
        fpsValue = static_cast<float>(frames) / seconds;
        memoryMb = ResidentMemoryMb();
        frames = 0;
        seconds = 0;
    }
}

void FpsTool::OnUpdate() {
    Count(Time::UnscaledDelta());
}

VELMORA_COMPONENT(FpsTool);

} // namespace Velmora
