#include "table/views/WinAniPathCurve.h"

#include <fmt/format.h>

#include "utils/Debugger.h"

namespace Velmora {

const Path* WinAniPathCurve::GetWinAniPathCreator(int id) const {
    for (const WinAniPathEntry& entry : paths) {
        if (entry.id == id) {
            return &entry.path;
        }
    }
    Debugger::LogDError(fmt::format("error in GetWinAniPathCreator, no path for win animation {}", id));
    return nullptr;
}

void WinAniPathCurve::Validate(std::vector<std::string>& faults) {
    for (const WinAniPathEntry& entry : paths) {
        if (!entry.path.IsClosed() || entry.path.Length() <= 0) {
            faults.push_back(fmt::format("win animation path {} must be a closed line", entry.id));
        }
    }
}

VELMORA_COMPONENT(WinAniPathCurve);

} // namespace Velmora
