#pragma once

#include <utility>

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"
#include "events/logic/StarRankCtrl.h"
#include "home/views/BaseButtonColtroller.h"

namespace Velmora {

class Label;
class SimpleCountDown;

/// The star tournament's entrance on the home screen: a locked, an open and an ended look, the time left while
/// it runs and the player's rank, with a mark when the rank rose since the list was last seen. It reads the
/// tournament only through the getters its window hands it, and refreshes the rank on a repeating timer.
class HomeUIStarRankBtn : public EventButtonController {
public:
    Handle<Node> lockState;
    Handle<Node> openState;
    Handle<Node> endState;
    Handle<Label> leftTime;
    Handle<Label> rank;
    Handle<SimpleCountDown> _countDown;
    Handle<Node> rankChangedAnim;
    VELMORA_FIELDS_AFTER(BaseButtonColtroller, lockState, openState, endState, leftTime, rank, _countDown,
                         rankChangedAnim)

    /// Seconds left in the running round.
    using LeftTime = Callback<double()>;
    /// The rank last shown on this entrance and the rank last shown in the tournament's list.
    using OldRanks = Callback<std::pair<int, int>()>;

    void Init(Action<> action, Callback<StarRankState()> getState, LeftTime getLeftTime, Callback<int()> getRank,
              OldRanks getOldRank, Action<> checkStart, Action<> checkEnd);
    void Refresh();
    void RefreshAndCheckEnd();
    /// The repeating refresh: the rank alone, while the round is open.
    void RefreshRank();
    Routine PlayAnim(Action<> callback);

    bool IsInited() const { return isInited; }
    StarRankState LastState() const { return lastState; }

    static constexpr float kGrowSeconds = 0.8f;
    static constexpr float kShrinkSeconds = 0.2f;

private:
    void ShowRank(int value);

    Callback<StarRankState()> getState;
    LeftTime getLeftTime;
    Callback<int()> getRank;
    OldRanks getOldRank;
    Action<> checkStart;
    Action<> checkEnd;
    bool isInited = false;
    StarRankState lastState = StarRankState::eNone;
    RoutineHandle rankRefresh;
};

} // namespace Velmora
