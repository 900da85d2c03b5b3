/*
 * Counts the landings of one flight up to a fixed total and reports each in order, and ties a
 * shared full-screen input lock to the life of a guard object.
 */
#include "home/views/FlyItemType.h"

#include <algorithm>
#include <utility>

#include "ui/window/GlobalGraphicRaycasterMask.h"

namespace Velmora {

FlightReport::FlightReport(FinishFly finishFly, int total)
    : finishFly(std::move(finishFly)), total(std::max(total, 1)) {}

void FlightReport::Land() {
    if (IsDone()) {
        return;
    }
    // Counted before any handler runs, so a handler that asks sees this landing as done. With a
    // total of 1, the first, per-landing and last handlers run in that order.
    ++arrived;
    // Taken out before the call, since a handler may start the next flight or drop this one.
    Action<> first = arrived == 1 ? std::exchange(onFirstLanding, nullptr) : nullptr;
    Action<> last = arrived == total ? std::exchange(onLastLanding, nullptr) : nullptr;
    if (first) {
        first();
    }
    if (finishFly) {
        finishFly(arrived, total);
    }
    if (last) {
        last();
    }
}

void FlightReport::LandAll() {
    while (!IsDone()) {
        Land();
    }
}

FlightInputLock::FlightInputLock() {
    GlobalGraphicRaycasterMask::Instance().AddLockToView();
}

FlightInputLock::~FlightInputLock() {
    GlobalGraphicRaycasterMask::Instance().RemoveLockFromView();
}

} // namespace Velmora
