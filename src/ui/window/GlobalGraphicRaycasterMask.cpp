/*
 * Counts holders and keeps one Input::Lock for them all, from the first add to the last remove.
 */
#include "ui/window/GlobalGraphicRaycasterMask.h"

#include "engine/core/PerRun.h"

namespace Velmora {

GlobalGraphicRaycasterMask& GlobalGraphicRaycasterMask::Instance() {
    return PerRun<GlobalGraphicRaycasterMask>();
}

void GlobalGraphicRaycasterMask::AddLockToView() {
    if (++lockRefCount > 0) {
        SetEnableClick(true);
    }
}

void GlobalGraphicRaycasterMask::RemoveLockFromView() {
    if (--lockRefCount <= 0) {
        lockRefCount = 0;
        SetEnableClick(false);
    }
}

void GlobalGraphicRaycasterMask::Reset() {
    lockRefCount = 0;
    SetEnableClick(false);
}

void GlobalGraphicRaycasterMask::SetEnableClick(bool enable) {
    // A second or third add finds the lock held and leaves it, as another emplace would end it and
    // take a new one.
    if (enable && !lock) {
        lock.emplace();
    } else if (!enable) {
        lock.reset();
    }
}

} // namespace Velmora
