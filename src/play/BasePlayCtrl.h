#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/app/OneOffEventCtrl.h"
#include "economy/logic/ItemHelper.h"
#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "play/LevelSummaryBaseData.h"
#include "play/PlayRecords.h"
#include "solitaire/IKlondikeSolitaire.h"
#include "solitaire/SolitaireGameData.h"
#include "solitaire/SolitaireTypes.h"

namespace Velmora {

class ComboCtrl;
class GameCtrl;

using KlondikeSolitaireSDK::IKlondikeSolitaire;
using KlondikeSolitaireSDK::PokerSuit;
using KlondikeSolitaireSDK::SolitaireGameData;
using KlondikeSolitaireSDK::SolitaireHardLevel;
using KlondikeSolitaireSDK::SolitaireMode;
using KlondikeSolitaireSDK::SolitaireParam;
using KlondikeSolitaireSDK::SolitairePos;
using KlondikeSolitaireSDK::SolitaireStep;

VELMORA_ENUM(LoadLevelResult, None = 0, Design = 1, Record = 2);
VELMORA_ENUM(GameLevelLifeState, Empty = 0, DealCardsToDesk = 1, InGame = 2, AutoComplete = 3,
             BreakRecordOrFirstWinTodayAni = 4, WinAnimation = 5, CollectMissionProgress = 6, DiamondRewardProgress = 7,
             LevelSummary = 8, ExitFromGame = 9);
VELMORA_ENUM(GameLogPropDataEnum, Hint = 22, Shuffle = 27, GameStuck = 28, MagicStick = 29, Undo = 30);

/// What a deal's start and its win need from the level window: whether the deal carries a puzzle fragment, is a
/// replay, and may pay diamonds.
struct LevelStartData {
    bool withPuzzleFramentReward = false;
    /// Deal the previous deal again.
    bool isReplaySameLevel = false;
    /// The win may pay diamonds (main levels do).
    bool withDiamondReward = false;
};

/// The play controller of one game mode, between the in-level window and the rules engine: it seeds the engine for
/// a deal, forwards every move to it and keeps its game data at hand, places the bonus cards, counts what the deal
/// used and how long it ran, applies the time penalty and works out the final score. The main-level and the
/// daily-challenge controllers derive from it and choose the deals.
class BasePlayCtrl {
public:
    static constexpr int kScoreDivisor = 2000000;
    static constexpr int kMinScoreSeconds = 30;

    virtual ~BasePlayCtrl();

    virtual void Init(GameCtrl* pGameCtrl);
    virtual SolitaireMode GameMode() const = 0;

    /// Deals a new game of the level and runs the start bookkeeping.
    LoadLevelResult StartLevel(int levelID, const LevelStartData& uiData);
    /// Whether the level window is on top, as that window answers it; the level installs it and this only holds it.
    Callback<bool()> IsTopView;
    virtual void ExitFromLevel();

    // Moves, forwarded to the engine.
    SolitaireStep GenerateTapStep(SolitairePos startPos, int cardCount);
    bool CanMoveByDrag(SolitairePos startPos, SolitairePos endPos, int cardCount);
    bool ExecuteMoveCardsByStep(SolitaireStep& step, KlondikeSolitaireSDK::SolitaireMoveType moveType);
    std::optional<SolitaireStep> Undo();
    bool CanUndo() const;
    std::vector<SolitaireStep> GetHintStepsWithHint();
    bool CanAutoComplete() const;
    bool IsGameOverForGameStuck();
    bool IsLevelFinished() const;
    void UpdateSnapshotData();

    // What the card table reads of the live deal.
    /// The live table, which every move changes in place; an empty one before the first deal.
    const KlondikeSolitaireSDK::SolitaireDeskData& GetDeskData() const;
    /// Face up, and in the waste only the top card.
    bool IsCardMoveAble(const KlondikeSolitaireSDK::SolitaireCardData& card, SolitairePos cardPos);
    /// The cards a tap on the stock draws now.
    int GetDrawCount() const;
    std::optional<KlondikeSolitaireSDK::SolitaireCardLocation> GetCardLocationByCardId(int cardId) const;
    int GetCollectCardCount() const;
    /// The magic stick's free move; invalid when there is none.
    KlondikeSolitaireSDK::SolitaireFreeStep MagicFreeCheatStep();
    /// The player's auto-hint setting.
    bool IsAutoHintEnable() const;

    // The deal's numbers.
    int GetMoveStepCount() const { return gameDataSnapshot ? gameDataSnapshot->move : 0; }
    int GetLevelScore() const { return gameDataSnapshot ? gameDataSnapshot->score : 0; }
    /// Recycles of the waste still allowed.
    int GetLeftFlipTimes() const { return gameDataSnapshot ? gameDataSnapshot->leftFlipTimes : 0; }
    int GetUsedSolitaireSeed() const { return solitaireParam ? solitaireParam->curSeed : 0; }
    const SolitaireParam* GetSolitaireParam() const { return solitaireParam.get(); }
    const LevelDealGameLogData& LevelDealGameLogDataInBase() const { return levelDealLogDataInBase; }
    float GetLevelDuration() const { return levelDealLogDataInBase.levelDuration; }
    int CurrentLevelID() const { return currentLevelID; }
    void SetCurrentLevelID(int levelId) { currentLevelID = levelId; }

    /// The deal's score with the bonus for a quick game: 2000000 / (moves + seconds, at least 30 seconds).
    int GetLevelScoreTotal(int levelDuration, int move) const;
    static int GetLevelExtraScoreByDuration(int levelDuration, int move);
    int GetStarScoreCost(int starCount);
    int GetStarCount(int score);
    /// Every frame the deal is shown; in play, each tenth second costs its time penalty once.
    void AddLevelDuration(float deltaTime, GameLevelLifeState levelLifeState);
    void AddUpItemForGameLog(GameLogPropDataEnum itemType, int count);
    /// The first deal's operation report of a counted item ("hint", "undo").
    void ReportOperation(const std::string& name);
    /// False when the stuck table is the one met last time.
    bool OnLevelStuck();
    /// The first suit without a foundation yet; `PokerSuit::Count` when all four have one.
    PokerSuit GetSuitOfFinalNeed() const;

    // Boosters.
    bool CheckUseShuffle(bool withGuide, bool& showShop);
    bool UseShuffle(bool withoutCost);
    bool UseMagicStick(ItemUsedSourceType itemUsedSourceType);

    // Bonus cards.
    const CardBonusData* GetBonusCardData(int cardId, int rewardItemId, bool onlyUncollectAccept) const;
    CommonRewardItemData CollectCardBonus(int cardId, int rewardItemId);
    const std::map<int, CardBonusData>& BonusCards() const { return bonusCardDataDict; }

    bool IsInReplayLevel() const;
    void ResetComboCtrl();

    // What the level screen and the analytics ask of the logic around the deal.
    int GetLevelScoreWithoutTimeLoss() const { return gameDataSnapshot ? gameDataSnapshot->scoreWithoutTimeLoss : 0; }
    int GetItemCount(int itemId) const;
    int GetItemCost(int itemId) const;
    /// What a bet deal stands to win; nothing outside bet mode.
    virtual int GetBetRewardOfGold() const { return 0; }
    virtual int GetBetRewardOfStar() const { return 0; }
    /// Wraps the answer unchanged; a mode that judges moves would add to it.
    virtual AnswerResultData OnAnswerResult(const AnswerResultCoreData& answerCoreResult,
                                            const std::vector<KlondikeSolitaireSDK::SolitaireCardData>& cards,
                                            int triggerType);
    int GetItemUnlockLevel(int itemId) const;
    bool GetItemUnlockState(int itemId) const;
    bool HasNoAds() const;
    bool IsRVAdsReady() const;
    int GetMaxLevelInMainLevel() const;
    bool IsMaxLevel() const { return true; }
    bool IsScoreEnable() const { return true; }
    /// The table follows the background by itself; nothing in the deal changes with it.
    void OnUIThemeChanged() {}
    /// True, and the flag set, only the first time.
    bool CanShowEvent(OneOffEventType eventType);
    /// True, and `eventType` set, only once `precondition` is set and `eventType` is not yet.
    bool CanShowEvent(OneOffEventType precondition, OneOffEventType eventType);
    void RefreshGTADailyPuzzleId() { lastGTADailyChallengeId = currentLevelID; }
    int GetGtaLastDailyPuzzleId() const { return lastGTADailyChallengeId; }
    /// The deal's count of hints, shuffles, magic sticks or undos; 0 for any other item.
    int GetItemCountForGTA(GameLogPropDataEnum itemType) const;

    // What the level screen asks besides (BasePlayCtrlLevelSeams.cpp).
    /// The next card quick play moves to a foundation, leaving out the cards being dragged; invalid when none.
    SolitaireStep GetQuickPlayForCollectStep(const std::vector<int>& excludeCardIds);
    /// The debug tools' switches: every deal may auto-complete, or every deal from the stock counts as stuck.
    void SetDebugRapidPass(bool rapidPass);
    void SetDebugRapidStuck(bool rapidStuck);

protected:
    /// Creates the engine when needed, sets the deal's parameters, deals, places the bonus cards and reports the
    /// seed.
    virtual void CreateSDKPlayController(int levelID, const LevelStartData& uiData) = 0;
    virtual LoadLevelResult LoadLevelData(int levelID) = 0;
    /// A designed main deal clears the notification hint.
    virtual void OnLoadLevelData(LoadLevelResult result);
    /// The words a notification may quote from the deal; no mode of this game keeps any.
    virtual void UpdateNotificationHintContent(const std::string& /*keyword*/, const std::string& /*subword*/) {}
    virtual std::string GetNotificationHintKeyword() const { return {}; }
    virtual std::string GetNotificationHintSubword() const { return {}; }
    virtual std::string GetAKeyWordBySegmentCount(int /*segmentCount*/) const { return {}; }
    virtual void StartLevelProgress(const LevelStartData& uiData);
    void UseSeed(int seed, KlondikeSolitaireSDK::SolitaireHardLevel hardLevel, bool isDraw3);
    void CreateBonusByMode(const LevelStartData& uiData);
    void CreateBonusRewardData(int bonusCardCount, int rewardItemId);
    /// Creates the engine on the first deal and hands it the parameters.
    void EnsureEngine();

    GameCtrl* gameCtrl = nullptr;
    int currentLevelID = 0;
    std::unique_ptr<IKlondikeSolitaire> sdkPlayCtrl;
    std::shared_ptr<SolitaireParam> solitaireParam = std::make_shared<SolitaireParam>();
    std::shared_ptr<SolitaireGameData> gameDataSnapshot;
    LevelDealGameLogData levelDealLogDataInBase;
    GameStuckDeskData stuckDeskData;
    PokerSuit lastCollectSuit = PokerSuit::Heart;
    ComboCtrl* comboCtrl = nullptr;
    std::map<int, CardBonusData> bonusCardDataDict;
    std::vector<int> scoreSegments;
    int lastGTADailyChallengeId = -1;
};

} // namespace Velmora
