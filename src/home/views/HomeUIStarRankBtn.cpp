/*
 * Draws the star tournament's entrance from callbacks that Init stores; until Init has run, the
 * refreshes do nothing. Refresh redraws the whole look for the current state, while a repeating
 * timer rewrites only the number of an open round. The countdown's end leads to a full refresh and
 * then to the end check. PlayAnim pulses the number and writes the new rank only after its
 * callback has run.
 */
#include "home/views/HomeUIStarRankBtn.h"

#include <algorithm>
#include <string>

#include "data/config/FeatureConfigMgr.h"
#include "engine/anim/Tween.h"
#include "engine/core/Clock.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "home/views/SimpleCountDown.h"
#include "utils/TimeSpan.h"

namespace Velmora {

void HomeUIStarRankBtn::Init(Action<> action, Callback<StarRankState()> state, LeftTime left, Callback<int()> current,
                             OldRanks old, Action<> start, Action<> end) {
    // The earlier timer is stopped first, so a repeated Init does not leave two of them running.
    rankRefresh.Stop();
    EventButtonController::Init(std::move(action));
    getState = std::move(state);
    getLeftTime = std::move(left);
    getRank = std::move(current);
    getOldRank = std::move(old);
    checkStart = std::move(start);
    checkEnd = std::move(end);
    isInited = true;
    // The interval is at least one second; a configured 0 or a negative value becomes 1.
    const auto seconds = static_cast<float>(
        std::max(1, FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::StarRank_Home_Rank_Refresh_Interval)));
    rankRefresh = Every(seconds, seconds, {this, [this] { RefreshRank(); }});
}

void HomeUIStarRankBtn::ShowRank(int value) {
    if (rank) {
        // Ranks count from 1, so 0 or less leaves the label empty.
        rank->SetText(value > 0 ? std::to_string(value) : std::string());
    }
}

void HomeUIStarRankBtn::RefreshRank() {
    if (isInited && getState && getState() == StarRankState::eOpen) {
        ShowRank(getRank ? getRank() : 0);
    }
}

void HomeUIStarRankBtn::Refresh() {
    if (!isInited) {
        return;
    }
    const StarRankState state = getState ? getState() : StarRankState::eNone;
    const int current = getRank ? getRank() : 0;
    // Without the getter both old ranks are 0, which gives no number and no mark in an open round.
    const auto [shownHere, shownInList] = getOldRank ? getOldRank() : std::pair<int, int>{0, 0};
    const auto show = [](const Handle<Node>& node, bool active) {
        if (node) {
            node->SetActive(active);
        }
    };
    switch (state) {
    case StarRankState::eOpen: {
        show(lockState, false);
        show(endState, false);
        show(openState, true);
        const double left = getLeftTime ? getLeftTime() : 0;
        if (left > 0 && _countDown) {
            _countDown->Init(Clock::LocalNow() + TimeSpan::FromSeconds(left),
                             {this, &HomeUIStarRankBtn::RefreshAndCheckEnd});
        }
        // A better place shows only once the rank-up animation has played; until then the entrance keeps the one
        // it showed last.
        ShowRank(current > 0 && shownHere > 0 ? std::max(current, shownHere) : 0);
        // A smaller number is a better place. With a current rank of 5, 8 last shown here and 8 in
        // the list, the label keeps max(5, 8) = 8 and the mark lights up because 5 < 8.
        show(rankChangedAnim, current > 0 && current < shownInList);
        break;
    }
    case StarRankState::eEndNormal:
        show(lockState, false);
        show(openState, false);
        show(endState, true);
        if (rank) {
            // Here only -1 stands for no rank; any other value is written as it is.
            rank->SetText(current == -1 ? std::string() : std::to_string(current));
        }
        show(rankChangedAnim, false);
        break;
    case StarRankState::eLocked:
    case StarRankState::eEndAndDisableTemporary: show(rankChangedAnim, false); break;
    default: break;
    }
    lastState = state;
}

void HomeUIStarRankBtn::RefreshAndCheckEnd() {
    // The look is brought up to date before the end check gets to run.
    Refresh();
    if (checkEnd) {
        checkEnd();
    }
}

Routine HomeUIStarRankBtn::PlayAnim(Action<> callback) {
    // Held until the routine ends, so input stays locked through both waits, the callback and the
    // final label change.
    const Input::Lock lock;
    if (rank) {
        Node& node = rank->GetNode();
        Tweens::Scale(node, 1.5f, kGrowSeconds).SetEase(Ease::OutCubic);
        co_await Seconds(kGrowSeconds);
        // The label may have gone during the wait, so it is tested again before each later use.
        if (rank) {
            Tweens::Scale(rank->GetNode(), 1.0f, kShrinkSeconds).SetEase(Ease::InCubic);
        }
        co_await Seconds(kShrinkSeconds);
    }
    if (callback) {
        callback();
    }
    if (rank) {
        rank->SetText(getRank ? std::to_string(getRank()) : std::string());
    }
}

VELMORA_COMPONENT(HomeUIStarRankBtn);

} // namespace Velmora
