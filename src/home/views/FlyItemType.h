#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"

namespace Velmora {

/// What the most recent flight is doing; several flights share it, so it tells only what happened last.
VELMORA_ENUM(FlyState, None = 0, WillFly = 1, BeFlying = 2);

/// The kind of a flight: it picks the icon template, the curve record and the spacing of an icon flight, and whether
/// the flight holds the input lock.
VELMORA_ENUM(FlyItemType, Fly_None = 0, Fly_Coin = 1, Fly_Star = 2, Fly_Exp = 3, Fly_CardBack = 4, Fly_CardFace = 5,
             Fly_Daily_Mission = 7, Fly_Crown = 8, Fly_SmallCoinInBet = 9, Fly_Diamond = 10,
             Fly_CollectMissionRewardCoin = 11, Fly_DailyRewardCoin = 12, Fly_LevelSummaryRewardCoin = 13,
             Fly_FishSimple = 21, Fly_Fish = 22, Fly_FishSimpleToShop = 23, Fly_CollectMissionItem = 31,
             Fly_KeyItem = 32, Fly_Decoretion = 41, FlyFishTankImg = 42, FlyMiniMergeJar = 43, FlyNpcImg = 44);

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
