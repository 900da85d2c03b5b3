#pragma once

#include "engine/core/PerRun.h"

namespace Velmora {

/// Where the speed-up of long animations learns how far the player has come.
class IAnimationSpeedInfo {
public:
    virtual ~IAnimationSpeedInfo() = default;
    virtual int LastPlayMaxLevelId() const = 0;
};

/// The information source the speed-up reads, for this run; the logic root puts itself here during start-up.
inline IAnimationSpeedInfo*& AnimationSpeedInfoSource() {
    struct Slot {
        IAnimationSpeedInfo* infoCtrl = nullptr;
    };
    return PerRun<Slot>().infoCtrl;
}

} // namespace Velmora
