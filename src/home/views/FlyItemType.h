#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "ui/data/FlyItemKinds.h"

namespace Velmora {

/// One landing of a flight: (arrived, total), arrived counting 1 to total in landing order.
using FinishFly = Action<int, int>;

/// The landings of one flight. Each landing is reported once, never beyond the total, and whatever has not landed
/// when the flight ends or fails is reported at once, so a caller that waits for its first or last landing is never
/// left waiting. A flight of no items counts as one landing of one.
class FlightReport {
public:
    FlightReport(FinishFly finishFly, int total);

    static std::shared_ptr<FlightReport> Make(FinishFly finishFly, int total) {
        return std::make_shared<FlightReport>(std::move(finishFly), total);
    }

    /// The next landing; nothing once every one is reported.
    void Land();
    /// Every landing not yet reported, in order.
    void LandAll();
    bool IsDone() const { return arrived >= total; }
    int Arrived() const { return arrived; }
    int Total() const { return total; }
    /// Runs once, with the first landing reported.
    Action<> onFirstLanding;
    /// Runs once, with the last landing reported.
    Action<> onLastLanding;

private:
    FinishFly finishFly;
    int total;
    int arrived = 0;
};

/// The counted full-screen input lock, held for as long as this object lives: a flight keeps one in its routine, so
/// a routine that stops or fails gives it back.
class FlightInputLock {
public:
    FlightInputLock();
    ~FlightInputLock();
    FlightInputLock(const FlightInputLock&) = delete;
    FlightInputLock& operator=(const FlightInputLock&) = delete;
};

} // namespace Velmora
