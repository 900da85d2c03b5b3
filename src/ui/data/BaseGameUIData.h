#pragma once

#include <memory>
#include <string>

#include "data/config/ConfigRecords.h"
#include "economy/logic/DailyChallengeDayData.h"
#include "economy/logic/ItemHelper.h"
#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "play/BasePlayCtrl.h"
#include "ui/data/GameStartType.h"
#include "ui/data/HelpContentUIData.h"

namespace Velmora {

class DailyChallengePlayCtrl;
class MainLevelPlayCtrl;
struct BaseCompleteData;
struct DailyChallengeCompleteUIData;
struct MainCompleteUIData;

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
    BackgroundSourceConfig backgroundSourceConfig;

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
};

/// A main level's record, with its play controller.
struct MainGameUIData : BaseGameUIData {
    MainLevelPlayCtrl* mainLevelPlayCtrl = nullptr;
};

/// A daily-challenge deal's record: its play controller and the calendar day it is played for.
struct DailyChallengeGameUIData : BaseGameUIData {
    DailyChallengePlayCtrl* DailyChallengeCtrl = nullptr;
    DailyChallengeDayData dailyLevelData;
};

} // namespace Velmora
