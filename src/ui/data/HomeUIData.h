#pragma once

#include <memory>

#include "economy/logic/ItemHelper.h"
#include "engine/core/Callback.h"

namespace Velmora {

class GameCtrl;
class Node;

/// What a level earned, carried home from its result window. The home screen's queue flies each amount once and
/// sets it to 0 as its flight starts, so a reveal in the middle never flies it twice.
struct LevelRewardFromGame {
    int exp = 0;
    int star = 0;
    /// Already granted as temporary balance; the flight commits it at its first landing.
    int gold = 0;
    int diamond = 0;
    int crown = 0;
    int keys = 0;
    /// The season pass's answer: 0 nothing, 1 keys added, 2 a claimable level reached, 3 just unlocked.
    int passStatus = 0;
    /// The multiplier a video won at the result window; 0 without one.
    int goldMulTimes = 0;
};

/// The record of the home screen, built afresh by the window controller for each opening. Every click of the
/// home screen goes through one of these callbacks; one left empty is simply not offered.
struct HomeUIData {
    GameCtrl* gameCtrl = nullptr;
    /// The home screen is the first screen after start-up.
    bool IsFromLaunch = false;
    /// The rewards of the level just left; null otherwise.
    std::shared_ptr<LevelRewardFromGame> RewardFromGame;

    /// The queue driver: runs the first step that has something to do; true when one acted.
    Callback<bool()> TryOneByOne;
    Action<> JustPassLevelViewRefresed;
    Action<> AndroidBackAction;
    Action<> ShowSettingUI;
    Action<> OnClickCoinBar;
    Action<> OnStartMainLevelClick;
    Action<> OnTankClicked;
    Action<> OnAlbumClicked;
    /// The card collection and its red point.
    Action<> OnCollectionClicked;
    Callback<bool()> CheckRedPointInCollectionBtn;
    Action<> OnBallClicked;
    Action<> OnDailyChallengeClicked;
    Action<> onClickDailyReward;
    /// Opens the seven-day bonus when it is due by itself today; true when it opened.
    Callback<bool()> TryAutoShowDailyBonus;
    Action<> onClickPlayerLevelBar;
    Action<> LockNavigationButton;
    Action<> UnlockNavigationButton;
    /// Preloads the home assets, once for a window instance.
    Action<> afterOpen;

    /// start, end, amount, finish, delay, fly item kind, shown multiplier.
    Action<Node*, Node*, int, Action<>, float, int, int> FlyCoinAction;
    /// start, end, finish, amount.
    Action<Node*, Node*, Action<>, int> FlyExpAction;
    Action<Node*, Node*, Action<>, int> FlyStarAction;
    /// start, end (none: the latest diamond bar), amount, finish, delay.
    Action<Node*, Node*, int, Action<>, float> FlyDiamondAction;

    Callback<bool()> CanPlayHomeRewardAd;
    Callback<int()> GetRVCoinCount;
    /// Plays the home video; the finish hears whether it paid.
    Action<Action<bool>> PlayRewardAd;
    Action<int, int, ItemGotSourceType, bool> AddItem;

    // Star box
    /// Opens the star box preview by the home widget.
    Action<Node*> ShowStarBoxPop;
};

} // namespace Velmora
