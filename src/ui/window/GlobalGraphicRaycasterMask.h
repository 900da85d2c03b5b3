#pragma once

#include <optional>

#include "engine/host/Input.h"

namespace Velmora {

/// The counted input lock for holders that take and give back in different places (a reward flight, a fish drop):
/// taps reach no control while at least one holds it. Code that can hold a scoped Input::Lock holds that instead.
class GlobalGraphicRaycasterMask {
public:
    static GlobalGraphicRaycasterMask& Instance();

    void AddLockToView();
    /// Never below 0: a surplus remove does not weaken a later add.
    void RemoveLockFromView();
    int GetLockRefCount() const { return lockRefCount; }
    /// No holders, taps free: after the launch loading and the soft restart.
    void Reset();
    void SetEnableClick(bool enable);

private:
    int lockRefCount = 0;
    std::optional<Input::Lock> lock;
};

} // namespace Velmora
