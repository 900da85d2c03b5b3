#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "economy/logic/DailyChallengeDayData.h"
#include "economy/logic/ItemHelper.h"
#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "play/BasePlayCtrl.h"
#include "services/logic/AdTypes.h"
#include "tools/logic/GuideTypes.h"
#include "ui/data/GameStartType.h"
#include "ui/data/HelpContentUIData.h"

namespace Velmora {

class DailyChallengePlayCtrl;
class MainLevelPlayCtrl;
class MiniGameBingoCtrl;
class MiniGamePuzzleCtrl;
class Node;
struct CardDeckConfigEasy;
struct GuideStepData;
class MultiTimesRvInLevelController;
struct BaseCompleteData;
struct DailyChallengeCompleteUIData;
struct MainCompleteUIData;

/// The in-level video that multiplies a reward: the multipliers the pointer sweeps over, its speed, and the video.
struct MultiTimesRewardRvInLevelUIData {
    std::vector<int> rewardList;
    float speed = 0;
    MultiTimesRvInLevelController* rvInLevelCtrl = nullptr;
    Action<> onStartRv;
    /// The video's end and the multiplier it stopped on.
    Action<RewardVideoStatus, int> onFinishRv;
    Action<RVAdsSourceType, Action<RewardVideoStatus>, Action<bool>> showRewardVideoAd;
    Action<> onClose;
    Action<> onCloseWithoutRV;
};

/// The level screen's record: the player's settings and cosmetics for the deal, its reward flags, and the window
/// controller's callbacks that the screen and its bars call. The deal's start reads the base part. A callback that no
/// opener set stays empty, and calling it does nothing.
struct BaseGameUIData : LevelStartData {
    virtual ~BaseGameUIData() = default;

    KlondikeSolitaireSDK::SolitaireMode gameMode = KlondikeSolitaireSDK::SolitaireMode::Main;
    int levelID = 0;
    GameStartType gameStartType = GameStartType::Home;
    bool isTutorialLevel = false;
    bool isShowTimer = true;
    bool isBottomToolBarStayInGame = false;
    bool isCardFontBoldFaced = false;
    bool isRightHanded = true;
    bool isQuickPlayForCollect = false;
    bool hasWinToday = false;
    bool withDiamondReward = false;
    CardBackSourceConfig cardBackConfig;
    CardDeckConfig cardFrontConfig;
    /// The same back as `cardBackConfig`.
    CardBackSourceConfig cardBackData;
    BackgroundSourceConfig backgroundSourceConfig;
    MiniGamePuzzleCtrl* miniGamePuzzleCtrl = nullptr;
    MiniGameBingoCtrl* miniGameBingoCtrl = nullptr;
    MultiTimesRvInLevelController* MultiTimesRvCtr = nullptr;

    Callback<int()> GetNextWinAniPathId;
    /// A rewarded video can be shown now; without an answer none can.
    Callback<bool()> IsRvAdsReady;
    /// Source, then the ad's end (its status) and whether it showed.
    Action<int, Action<int>, Action<bool>> PlayInterstitialAd;
    Action<BaseGameUIData*, bool> AndroidBackAction;
    Action<BaseGameUIData*, bool> OnClickPlayMenu;
    Callback<bool()> CheckRedPointInCollectionBtn;
    Action<HelpContentType, int, ShowHelpContentType> OnClickShowHelpContent;
    Action<std::string, Action<>> ShowTopTipMessage;
    Action<> OnClickSetting;
    Action<> OnClickCollection;
    /// The stuck window: the record, the deal's counters, and the magic stick to use once it is had.
    Action<BaseGameUIData*, const LevelDealGameLogData&, Action<ItemUsedSourceType>> ShowGameStuck;
    Callback<int(int itemId)> GetItemCount;
    Action<int, int, ItemGotSourceType, bool> AddItem;
    Action<> ShowGuideBlockLayer;
    Action<> RefreshTopBarUI;
    Action<bool> SetTopBarClickEnable;
    Action<> TryTimeLimitPackGift;
    Action<> TryShowTimeLimitPack;
    /// The window of the in-level multiplied-reward video; no window is made for it yet, so nothing binds it.
    Action<> ShowMultiRewardRVInLevelUI;
    Action<std::shared_ptr<MainCompleteUIData>> ShowMainCompleteUI;
    Action<std::shared_ptr<DailyChallengeCompleteUIData>> ShowDailyCompleteUI;
    Action<std::shared_ptr<BaseCompleteData>> ShowBetCompleteUI;
    /// The face description of a deck by its id.
    Callback<const CardDeckConfigEasy*(int)> GetCardDeckByCardIDAction;
    /// Flies coins to the bar: start, end, real count, landing, delay, fly item kind, shown multiplier.
    Action<Node*, Node*, int, Action<>, float, int, int> FlyCoin;
    /// Commits the coins held temporarily.
    Action<> ShowTempAddCoinTip;
    /// Offers coins for a video; the argument runs when the offer closes.
    Action<Action<>> OnClickFreeCoin;
    /// Opens the notice that the coins for an item are too few.
    Action<int> ShowNotEnoughCoin;
    Action<const GuideStepData&> ShowGuide;
    Action<GuideFinishResultType> CloseGuide;
    // Set by no opener.
    Action<> OnClickQuitInBet;
    Action<Action<>> showAutoCompleteConfirm;
    Action<> ShowIOSRate;
    Action<> ShowAndroidRate;
    Action<Action<bool>> ShowRemoveAdsUI;
    Callback<bool()> TryProcessPromotionIap;
};

/// A main level's record, with its play controller.
struct MainGameUIData : BaseGameUIData {
    Velmora::MainLevelPlayCtrl* MainLevelPlayCtrl = nullptr;
};

/// A daily-challenge deal's record: its play controller and the calendar day it is played for.
struct DailyChallengeGameUIData : BaseGameUIData {
    DailyChallengePlayCtrl* DailyChallengeCtrl = nullptr;
    DailyChallengeDayData dailyLevelData;
};

} // namespace Velmora
