#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/render/Sprite.h"
#include "ui/data/HelpContentUIData.h"

namespace Velmora {

class Node;
struct DailyChallengeCompleteUIData;
struct DailyChallengeDayData;
struct DailyChallengeMonthData;
struct DailyRewardConfig;
/// How far today's daily reward is claimed: not yet, the plain claim, the video claim, or both.
VELMORA_ENUM(DailyRewardClaimProgress, Init = 0, NormalOnly = 1, RvOnly = 2, Both = 3);
/// A day of the daily reward: already claimed, claimable now, or still to come.
VELMORA_ENUM(DailyRewardDayState, eFinished = 0, eClaimable = 1, eFuture = 2);

/// What the calendar's play button does.
VELMORA_ENUM(CalendarBtnState, Complete = 0, EnterMainLevel = 1, EnterDailyPuzzleLevel = 2);

/// The calendar of daily deals with its trophies: the day chosen, the main progress that opens it, and its buttons.
struct CalendarUIData {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    DateTime nowDate;
    int MedalCostForBrozonTrophy = 0;
    int MedalCostForSilverTrophy = 0;
    std::shared_ptr<DailyChallengeCompleteUIData> DailyChallengeCompleteUiData;
    bool isPassAllLevels = false;
    int curMainLevel = 0;
    int maxMainLeve = 0;
    CalendarBtnState btnState = CalendarBtnState::Complete;
    /// Year, month, whether to count the day's own deal.
    Callback<DailyChallengeMonthData(int, int, bool)> GetMonthlyData;
    DailyChallengeDayData* chooseDayData = nullptr;
    Action<CalendarUIData*> OnClickPlay;
    Action<bool> SetTopBarClickEnable;
    Action<> AndroidBackAction;
    /// Hands the trophy's medals and cost back to the calendar.
    Action<Action<int, int>> OnClickTropyAction;
    Action<HelpContentType, int> OnClickShowHelpContent;
    /// Year, month, day.
    Action<int, int, int> BDPassThisDay;
};

/// Leaving a daily puzzle: the balls it collected.
struct DailyPuzzleExitUIData {
    int CollectBallCount = 0;
};

/// Buying more steps for a daily puzzle.
struct DailyPuzzleContinueUIData {
    int AddStepCount = 0;
    int AddStepCost = 0;
    int RemainStep = 0;
};

/// Flies from a start to an end: count, landing, delay, and for coins the fly item kind.
using DailyFlyCoin = Action<Node*, Node*, int, Action<>, float, int>;
using DailyFlyDiamond = Action<Node*, Node*, int, Action<>, float>;
/// Asks for a card back's picture: id, and where to hand the sprite and its name.
using CardBackSpriteQuery = Action<int, Action<SpriteRef, std::string>>;

/// A fish won in a daily reward, shown before it swims into the aquarium.
struct DailyRewardFishUIData {
    std::string strTitle;
    int fishId = 0;
    bool isGetNewFish = false;
    Action<int> claimFishReward;
};

/// The daily reward of seven days: the boxes, their states, the video and the flights.
struct DailyRewardUIData {
    Callback<bool()> canShowDailyReward;
    Action<> onShowDailyReardEntry;
    /// Whether the reward is doubled by a video.
    Action<bool> recieveDailyReward;
    Callback<std::vector<DailyRewardConfig>()> getDailyRewardData;
    Callback<DailyRewardClaimProgress()> dailyRewardClaimState;
    Callback<DailyRewardDayState(int)> getState;
    CardBackSpriteQuery getCardBackSprite;
    Callback<bool(int)> isToday;
    Callback<bool()> isVideoOpen;
    Callback<bool()> isVideoReady;
    Action<> onCorssDay;
    int coinNum = 0;
    DailyFlyCoin onFlyCoin;
    DailyFlyDiamond onFlyDiamond;
    Action<std::shared_ptr<DailyRewardFishUIData>> showFishUI;
    Action<int> claimFishReward;
    Callback<bool()> isFirstDailyReward;
    Callback<bool()> canShowDailyRewardBtn;
    Callback<std::string()> getDay7FishIcon;
};

/// One day's box of the daily reward.
struct DailyBoxUIData {
    DailyBoxUIData(const DailyRewardConfig* config, Callback<DailyRewardDayState(int)> getState,
                   CardBackSpriteQuery getCardBackSprite, Callback<bool(int)> isToday)
        : config(config), getState(std::move(getState)), getCardBackSprite(std::move(getCardBackSprite)),
          isToday(std::move(isToday)) {}

    const DailyRewardConfig* config = nullptr;
    Callback<DailyRewardDayState(int)> getState;
    CardBackSpriteQuery getCardBackSprite;
    Callback<bool(int)> isToday;
};

/// One mission row, a value copied on assignment.
struct MissionUIData {
    MissionUIData(int id, std::string des, int reward, Action<int> onGo, Callback<bool(int)> claimed, int curVal,
                  int totalVal)
        : id(id), des(std::move(des)), reward(reward), onGo(std::move(onGo)), claimed(std::move(claimed)),
          curVal(curVal), totalVal(totalVal) {}

    int id = 0;
    std::string des;
    int reward = 0;
    Action<int> onGo;
    Callback<bool(int)> claimed;
    int curVal = 0;
    int totalVal = 0;
};

/// The daily missions: the day's missions and their points, the progress boxes, the claims and the flights.
struct DailyMissionUIData {
    Callback<std::vector<MissionUIData>()> getMissionDataList;
    /// Point targets of the progress boxes.
    Callback<std::vector<std::pair<int, int>>()> getProgressTargetList;
    Callback<int()> currentMissionPoint;
    /// The day's missions: id, progress, target.
    Callback<std::vector<std::tuple<int, int, int>>()> getMissions;
    Callback<std::string(int)> getDes;
    Callback<int(int)> getAnimData;
    Action<int> onClaimMission;
    Action<int> claimpPogressReward;
    Action<int> cleanMissionCache;
    Action<int> cleanTotalMissionCache;
    Action<int> onGoClick;
    Action<> onAfterOpen;
    Callback<bool()> allowShowRedPoint;
    Action<> onDayOver;
    Callback<bool()> anyMissionNoFinished;
    Callback<bool()> anyMissionFinishedNoClaim;
    Callback<int(int)> onGetMissionReward;
    Action<> onClose;
    Callback<bool(int)> isClaimed;
    Callback<std::vector<int>()> getClaimableMissions;
    Action<Node*, int, Action<>> onFlyCoin;
    Action<Node*, Node*, int, Action<>> onFlyMissionPoint;
    Callback<std::vector<int>()> getClaimedBoxIndex;
};

} // namespace Velmora
