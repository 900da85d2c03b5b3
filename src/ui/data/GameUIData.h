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
#include "tools/logic/GuideCtrl.h"
#include "ui/data/BaseCompleteData.h"

namespace Velmora {

class Node;
class MainLevelPlayCtrl;
class DailyChallengePlayCtrl;
class MiniGamePuzzleCtrl;
class MiniGameBingoCtrl;
struct LevelDealGameLogData;

/// Where a level was started from.
VELMORA_ENUM(GameStartType, Home = 0, GamePause = 1, GameStuck = 2, DrawModeConfirm = 3, LevelSummary = 4, Calendar = 5,
             DailyMission = 6, CollectMission = 7, StarRank = 8, MiniGamePuzzle = 9, MiniGameBingo = 10);

/// The level screen's record: the settings it shows, the cosmetics in use, where the level came from and the
/// callbacks to the rest of the game. Its start flags (fragment, replay, diamonds) are the play controller's
/// `LevelStartData`, so the record itself is handed to `StartLevel` and `PassLevel`.
struct BaseGameUIData : LevelStartData {
    virtual ~BaseGameUIData() = default;

    KlondikeSolitaireSDK::SolitaireMode gameMode = KlondikeSolitaireSDK::SolitaireMode::Main;
    bool isShowTimer = false;
    bool isBottomToolBarStayInGame = false;
    bool isCardFontBoldFaced = false;
    bool isRightHanded = false;
    bool isQuickPlayForCollect = false;
    bool isTutorialLevel = false;
    bool hasWinToday = false;
    CardBackSourceConfig cardBackConfig;
    CardDeckConfig cardFrontConfig;
    GameStartType gameStartType = GameStartType::Home;
    CardBackSourceConfig cardBackData;
    BackgroundSourceConfig backgroundSourceConfig;

    Callback<bool()> CheckRedPointInCollectionBtn;
    /// Flies coins to the bar: start, end, real count, landing, delay, fly item type, shown multiplier.
    Action<Node*, Node*, int, Action<>, float, int, int> FlyCoin;
    Action<> ShowTempAddCoinTip;
    Action<> RefreshTopBarUI;
    /// Opens help: content type, index, show type.
    Action<int, int, int> OnClickShowHelpContent;
    Action<std::string, Action<>> ShowTopTipMessage;
    Action<Action<>> OnClickFreeCoin;
    Action<> OnClickSetting;
    Action<> OnClickCollection;
    Action<BaseGameUIData*, bool> OnClickPlayMenu;
    Action<> OnClickQuitInBet;
    Action<BaseGameUIData*, const LevelDealGameLogData*, Action<ItemUsedSourceType>> ShowGameStuck;
    Action<Action<>> showAutoCompleteConfirm;
    Action<int> ShowNotEnoughCoin;
    Action<> ShowGuideBlockLayer;
    Action<GuideStepData> ShowGuide;
    Action<GuideFinishResultType> CloseGuide;
    MiniGamePuzzleCtrl* miniGamePuzzleCtrl = nullptr;
    MiniGameBingoCtrl* miniGameBingoCtrl = nullptr;
    Callback<int()> GetNextWinAniPathId;
    Action<std::shared_ptr<MainCompleteUIData>> ShowMainCompleteUI;
    Action<std::shared_ptr<DailyChallengeCompleteUIData>> ShowDailyCompleteUI;
    Action<std::shared_ptr<BetCompleteUIData>> ShowBetCompleteUI;
    Callback<int(int itemId, bool isAddTemp)> GetItemCount;
    Action<int, int, ItemGotSourceType, bool> AddItem;
    Action<BaseGameUIData*, bool> AndroidBackAction;
    /// Plays an interstitial: source, its end, whether it could be shown.
    Action<int, Action<int>, Action<bool>> PlayInterstitialAd;
};

struct MainGameUIData : BaseGameUIData {
    MainLevelPlayCtrl* MainLevelPlayCtrl = nullptr;
    int levelID = 0;
};

struct DailyChallengeGameUIData : BaseGameUIData {
    DailyChallengePlayCtrl* DailyChallengeCtrl = nullptr;
    DailyChallengeDayData dailyLevelData;
};

/// The pause window's choices.
struct GamePauseUIData {
    KlondikeSolitaireSDK::SolitaireMode gameMode = KlondikeSolitaireSDK::SolitaireMode::Main;
    bool isFromGameStuck = false;
    bool isTutorialLevel = false;
    Action<> backHomeAction;
    Action<> replayThisLevelAction;
    Action<> newLevelAction;
    bool isShowReplayInMainLevel = false;
};

/// The stuck dialog: the ways to pay for the item that breaks a stuck table, and giving up.
struct GameStuckUIData {
    bool isRVReady = false;
    bool isByInventory = false;
    bool isGoldEnought = false;
    int goldCost = 0;
    KlondikeSolitaireSDK::SolitaireMode gameMode = KlondikeSolitaireSDK::SolitaireMode::Main;
    bool isOnlyRvOption = false;
    bool isShowNewDeal = false;
    bool isShowReplay = false;
    bool isTutorialLevel = false;
    Action<> useItemInventory;
    Action<> useItemByRvAction;
    Action<> useItemByGold;
    Action<> useItemByFree;
    Callback<int(int itemId, bool isAddTemp)> GetItemCount;
    Action<> newDealAction;
    Action<> replayLevelAction;
    Action<> quitAction;
    Action<> giveUpAction;
    bool needQuitConfirm = false;
    std::vector<CommonRewardItemData> willLoseItemDatas;
};

struct AutoCompleteConfirmUIData {
    Action<> okEventAction;
    Action<> cancelEventAction;
};

struct DrawModeConfirmUIData {
    bool isTargetDraw3 = false;
    Action<> closeAction;
    Action<> newLevelAction;
};

} // namespace Velmora
