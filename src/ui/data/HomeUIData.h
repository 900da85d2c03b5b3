#pragma once

#include <memory>
#include <string>
#include <utility>

#include "economy/logic/ItemHelper.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "events/logic/StarRankCtrl.h"
#include "home/logic/BetProgressCtrl.h"
#include "services/logic/AdTypes.h"
#include "ui/data/DailyUIData.h"

namespace Velmora {

class GameCtrl;
class MiniGamePuzzleCtrl;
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

/// The record of the home screen, built afresh for each opening: the record builder fills what the logic holds and
/// answers, and the window controller adds where each click leads. Every click of the home screen goes through one of
/// these callbacks; one left empty is simply not offered.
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
    /// Item id, count, where it came from, and whether it is a temporary grant.
    using AddItemDelegate = Action<int, int, ItemGotSourceType, bool>;
    AddItemDelegate AddItem;

    // Star box
    /// Opens the star box preview by the home widget.
    Action<Node*> ShowStarBoxPop;

    // What the screen shows and where its buttons lead.
    Callback<bool()> CanShowOnSale;
    bool CanShowFreeCoin = true;
    int PlayLevelId = 0;
    std::string LevelProgressText;
    std::string LevelUpTipText;
    Callback<int()> GetPlayerLevel;
    int allFinishedLevelCount = 0;
    Callback<std::shared_ptr<HomeUIData>()> GetHomeUIData;
    Action<> StartMainGame;
    Action<> ShowGuideBlockLayer;
    Action<> TestFuncAction;
    Action<> OnClickBackdoor;
    Action<> OnClickSaleBtn;
    Callback<int()> GetCurWinStreak;
    Callback<int(int itemId, bool isAddTemp)> GetItemCount;
    Action<> OnTrophyClicked;
    Action<Action<>> OnWheelClicked;
    Action<> onClickRole;
    /// Type, text, position, duration, opened, closed.
    Action<int, std::string, Vec3, float, Action<>, Action<>> ShowCommonTipByType;
    Callback<bool()> IsHomeRVUnolck;

    // The bet mode, which home offers no entrance to.
    BetModeSaveData betSaveData;
    bool hasUnclaimedReward = false;
    Callback<BetEventState()> CheckBetEventState;
    Action<BetEventState> EnterBetNewEventState;

    // The star tournament's entrance.
    Action<> ShowRanklistUI;
    Callback<StarRankState()> getStarRankState;
    /// Seconds until it opens; seconds left in it.
    Callback<double()> getStarRankOpenLeftTime;
    Callback<double()> getStarRankLeftTime;
    /// Settles the round when due; the player's rank.
    Callback<int()> getStarRankRank;
    Callback<std::pair<int, int>()> getStarRankOldRanks;
    Action<> checkRankStart;
    Action<> checkRankEnd;
    Callback<float()> getNextOpenCheckEarliestSeconds;
    Action<> onEntryPointAnimOver;

    // Daily missions and the puzzle.
    Action<std::shared_ptr<DailyMissionUIData>> onClickDailyMission;
    std::shared_ptr<DailyMissionUIData> dailyMissionData;
    MiniGamePuzzleCtrl* miniGamePuzzleCtrl = nullptr;
    Action<> ShowMiniGamePuzzleEnableUI;
    Action<> ShowMiniGamePuzzleUI;

    // Set by no opener.
    Action<> ShowBetEnableTipUI;
    Action<> EnterBetMapAction;
    std::shared_ptr<DailyRewardUIData> dailyRewardUIData;
    Callback<int()> GetLuckyWheelRetainTimes;
    Action<> BD_PlayerJustPassLevel;
    Action<> OpenWheel;
};

} // namespace Velmora
