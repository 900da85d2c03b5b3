/*
 * Holds the play rules shared by the game modes around the solitaire engine: starting a deal,
 * moves and undo, score and stars, timing, shuffle and magic stick, bonus cards and one-off
 * events. StartLevel loads the deal and takes the first snapshot of the engine's game data. Moves,
 * undo and shuffle then go to the engine and renew the snapshot, which the desk queries read, so
 * new code that changes the desk must call UpdateSnapshotData too. Other systems are reached
 * through GameCtrl and may be absent; the deal's counters live in levelDealLogDataInBase.
 */
#include "play/BasePlayCtrl.h"

#include <algorithm>
#include <cmath>

#include "data/config/FeatureConfigMgr.h"
#include "data/config/SolitaireArtConfigMgr.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Log.h"
#include "events/logic/MiniGameBingoCtrl.h"
#include "events/logic/MiniGamePigCtrl.h"
#include "events/logic/MiniGamePuzzleCtrl.h"
#include "home/logic/BetProgressCtrl.h"
#include "home/logic/MainProgressCtrl.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/logic/PlayerSettingCtrl.h"
#include "home/logic/StarBoxCtrl.h"
#include "play/GameCtrl.h"
#include "play/ScoreSysCtrl.h"
#include "services/logic/AdsCtrl.h"
#include "services/logic/GameLogController.h"
#include "services/logic/MultiTimesRvInLevelController.h"
#include "solitaire/SolitaireController.h"
#include "solitaire/SolitaireHelper.h"
#include "utils/Debugger.h"
#include "utils/ToolMath.h"

namespace Velmora {
namespace {

// Upper limit on the random draws of one CreateBonusRewardData call, so its loop ends even when
// draws keep hitting cards that already carry a bonus.
constexpr int kMaxBonusDraws = 1001;

} // namespace

BasePlayCtrl::~BasePlayCtrl() = default;

void BasePlayCtrl::Init(GameCtrl* pGameCtrl) {
    gameCtrl = pGameCtrl;
    comboCtrl = gameCtrl != nullptr ? gameCtrl->GetComboCtrl() : nullptr;
}

// The engine object is made once and reused, but it is initialised again on each call, so
// solitaireParam has to be filled in before calling.
void BasePlayCtrl::EnsureEngine() {
    if (!sdkPlayCtrl) {
        sdkPlayCtrl = std::make_unique<KlondikeSolitaireSDK::SolitaireController>();
    }
    sdkPlayCtrl->Init(solitaireParam);
}

LoadLevelResult BasePlayCtrl::StartLevel(int levelID, const LevelStartData& uiData) {
    CreateSDKPlayController(levelID, uiData);
    const LoadLevelResult result = LoadLevelData(levelID);
    OnLoadLevelData(result);
    MainProgressCtrl* progress = gameCtrl != nullptr ? gameCtrl->MainProgress() : nullptr;
    // Read before StartLevelProgress and SetLastPlayMaxLevelId, so the log below compares with the
    // value from before them. In the main mode, level 12 with 11 as the highest entered is logged
    // as a first start; with 12 or more it is a common start.
    const int maxEntered = progress != nullptr ? progress->MaxEnteredLevelId : 0;
    StartLevelProgress(uiData);
    gameDataSnapshot = sdkPlayCtrl ? sdkPlayCtrl->GetGameData() : nullptr;
    if (progress != nullptr) {
        progress->SetLastPlayMaxLevelId();
    }
    // Counters and the stuck record belong to one deal. Without the reset, the time, hint and undo
    // counts of the previous deal would run on into this one.
    levelDealLogDataInBase.Clean();
    stuckDeskData.Clean();
    if (gameCtrl != nullptr) {
        const SolitaireMode mode = GameMode();
        if (mode == SolitaireMode::Main) {
            gameCtrl->LogController().LevelStartForLog(mode, maxEntered >= levelID ? LevelBeginType::common_start
                                                                                   : LevelBeginType::first_start);
        } else if (mode == SolitaireMode::DailyChallenge || mode == SolitaireMode::Bet) {
            gameCtrl->LogController().LevelStartForLog(mode, LevelBeginType::first_start);
        }
    }
    return result;
}

void BasePlayCtrl::OnLoadLevelData(LoadLevelResult result) {
    if (result == LoadLevelResult::Design && GameMode() == SolitaireMode::Main) {
        UpdateNotificationHintContent({}, {});
    }
}

AnswerResultData
BasePlayCtrl::OnAnswerResult(const AnswerResultCoreData& answerCoreResult,
                             [[maybe_unused]] const std::vector<KlondikeSolitaireSDK::SolitaireCardData>& cards,
                             [[maybe_unused]] int triggerType) {
    return AnswerResultData{answerCoreResult};
}

// Tells each level-bound system that a deal begins. Each is optional and skipped when absent, so
// one missing system does not keep the others from starting.
void BasePlayCtrl::StartLevelProgress(const LevelStartData& uiData) {
    if (gameCtrl == nullptr) {
        return;
    }
    if (StarBoxCtrl* box = gameCtrl->StarBox()) {
        box->OnLevelStart();
    }
    if (MiniGamePuzzleCtrl* puzzle = gameCtrl->MiniGamePuzzle()) {
        puzzle->OnLevelStart();
    }
    if (MiniGamePigCtrl* pig = gameCtrl->GetPigCtrl()) {
        pig->OnLevelStart();
    }
    if (MultiTimesRvInLevelController* offer = gameCtrl->MultiTimesRvInLevelCtrl()) {
        offer->OnLevelStart(uiData.withDiamondReward);
    }
}

void BasePlayCtrl::UseSeed(int seed, KlondikeSolitaireSDK::SolitaireHardLevel hardLevel, bool isDraw3) {
    if (gameCtrl != nullptr && gameCtrl->PlayerInfo() != nullptr) {
        gameCtrl->PlayerInfo()->OnNewDealWithSeed(GameMode(), isDraw3, static_cast<int>(hardLevel), seed);
    }
}

void BasePlayCtrl::ExitFromLevel() {
    // Only the bet mode settles a deal that is left unfinished; the main and daily modes keep everything as it is.
    if (GameMode() != SolitaireMode::Bet || gameCtrl == nullptr || gameCtrl->BetProgress() == nullptr) {
        return;
    }
    LevelSummaryBaseData summary;
    summary.moves = GetMoveStepCount();
    // Cut to whole seconds before the score is worked out, so the summary's time and the time
    // bonus within its score rest on the same number.
    summary.timeInSecond = static_cast<int>(GetLevelDuration());
    summary.score = GetLevelScoreTotal(summary.timeInSecond, summary.moves);
    gameCtrl->BetProgress()->QuitLevel(summary);
}

// Needs an existing engine, as do CanMoveByDrag, GetHintStepsWithHint and UseShuffle. Queries such
// as CanUndo and CanAutoComplete can be asked earlier and answer false without one.
SolitaireStep BasePlayCtrl::GenerateTapStep(SolitairePos startPos, int cardCount) {
    return sdkPlayCtrl->GenerateTapStep(startPos, cardCount);
}

bool BasePlayCtrl::CanMoveByDrag(SolitairePos startPos, SolitairePos endPos, int cardCount) {
    return sdkPlayCtrl->CanMoveByDrag(startPos, endPos, cardCount);
}

bool BasePlayCtrl::ExecuteMoveCardsByStep(SolitaireStep& step, KlondikeSolitaireSDK::SolitaireMoveType moveType) {
    const bool moved = sdkPlayCtrl->ExecuteMoveCardsByStep(step, moveType);
    // Renewed whether or not the engine accepted the move, and before the final pile is read
    // below, so that the pile includes the card that has just arrived.
    UpdateSnapshotData();
    if (KlondikeSolitaireSDK::SolitaireHelper::IsInFinal(step.end)) {
        const auto& pile = gameDataSnapshot->deskData.GetCardList(step.end);
        if (pile.empty()) {
            Debugger::LogDError(fmt::format("error in ExecuteMoveCardsByStep startPos:{}, endPos:{}",
                                            EnumName(step.start), EnumName(step.end)));
        } else {
            // A final pile is built in a single suit, so its first card tells the suit of the
            // whole pile.
            lastCollectSuit = pile.front()->suit;
        }
    }
    if (gameCtrl != nullptr) {
        gameCtrl->LogController().FirstLevelLogMoveCards(step, moveType, GetMoveStepCount());
    }
    return moved;
}

// Returns nothing when the engine has no step to take back. The log call is still made then, with
// an empty step in place of the missing one.
std::optional<SolitaireStep> BasePlayCtrl::Undo() {
    std::optional<SolitaireStep> step = sdkPlayCtrl->Undo();
    UpdateSnapshotData();
    if (gameCtrl != nullptr) {
        gameCtrl->LogController().FirstLevelLogMoveCards(
            step.value_or(SolitaireStep{}), KlondikeSolitaireSDK::SolitaireMoveType::Undo, GetMoveStepCount());
    }
    return step;
}

bool BasePlayCtrl::CanUndo() const {
    return sdkPlayCtrl && sdkPlayCtrl->CanUndo();
}

std::vector<SolitaireStep> BasePlayCtrl::GetHintStepsWithHint() {
    return sdkPlayCtrl->GetHintStepsOnUseHint(
        SolitaireArtConfigMgr::GetValueByKey<int>(SolitaireArtConfigEnum::Design_MaxHintSteps));
}

bool BasePlayCtrl::CanAutoComplete() const {
    return sdkPlayCtrl && sdkPlayCtrl->CanAutoComplete();
}

bool BasePlayCtrl::IsGameOverForGameStuck() {
    return sdkPlayCtrl && sdkPlayCtrl->IsGameOverForGameStuck();
}

bool BasePlayCtrl::IsLevelFinished() const {
    return sdkPlayCtrl && sdkPlayCtrl->IsLevelFinished();
}

void BasePlayCtrl::UpdateSnapshotData() {
    if (sdkPlayCtrl) {
        gameDataSnapshot = sdkPlayCtrl->GetGameData();
    }
}

const KlondikeSolitaireSDK::SolitaireDeskData& BasePlayCtrl::GetDeskData() const {
    // A reference must outlive the call, so the fallback desk is static. Callers get an empty desk
    // before the first snapshot instead of a null, and should not hold the reference across
    // UpdateSnapshotData, which may replace the object behind it.
    static const KlondikeSolitaireSDK::SolitaireDeskData empty;
    return gameDataSnapshot ? gameDataSnapshot->deskData : empty;
}

bool BasePlayCtrl::IsCardMoveAble(const KlondikeSolitaireSDK::SolitaireCardData& card, SolitairePos cardPos) {
    return sdkPlayCtrl && sdkPlayCtrl->IsCardMoveAble(card, cardPos);
}

int BasePlayCtrl::GetDrawCount() const {
    return sdkPlayCtrl ? sdkPlayCtrl->GetDrawCount() : 0;
}

std::optional<KlondikeSolitaireSDK::SolitaireCardLocation> BasePlayCtrl::GetCardLocationByCardId(int cardId) const {
    return GetDeskData().GetCardLocation(cardId);
}

int BasePlayCtrl::GetCollectCardCount() const {
    return GetDeskData().GetCollectCount();
}

KlondikeSolitaireSDK::SolitaireFreeStep BasePlayCtrl::MagicFreeCheatStep() {
    return sdkPlayCtrl ? sdkPlayCtrl->MagicFreeCheatStep() : KlondikeSolitaireSDK::SolitaireFreeStep();
}

bool BasePlayCtrl::IsAutoHintEnable() const {
    return gameCtrl && gameCtrl->PlayerSetting() && gameCtrl->PlayerSetting()->IsAutoHintEnable();
}

// Moves and seconds weigh the same in the divisor: above the minimum time, 100 moves in 300 s and
// 150 moves in 250 s both divide by 400 and earn the same bonus. Times under kMinScoreSeconds
// count as that minimum, so a very short deal gains nothing more from its speed.
int BasePlayCtrl::GetLevelExtraScoreByDuration(int levelDuration, int move) {
    return kScoreDivisor / (move + std::max(levelDuration, kMinScoreSeconds));
}

int BasePlayCtrl::GetLevelScoreTotal(int levelDuration, int move) const {
    return GetLevelScore() + GetLevelExtraScoreByDuration(levelDuration, move);
}

int BasePlayCtrl::GetStarScoreCost(int starCount) {
    // The three limits are read from the config while the list is empty and reused afterwards, so
    // a later config change does not reach a list already filled.
    if (scoreSegments.empty()) {
        scoreSegments = {FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::GamePlay_ScoreBarValue1),
                         FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::GamePlay_ScoreBarValue2),
                         FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::GamePlay_ScoreBarValue3)};
    }
    // Star counts outside 1 to 3 are pulled to the nearest end: 0 gives the first limit and 5
    // gives the third.
    return scoreSegments[static_cast<size_t>(std::clamp(starCount, 1, 3) - 1)];
}

// Tries the highest star first and stops at the first limit reached. With limits of 100, 200 and
// 300, a score of 250 fails the third, passes the second and gives 2; under 100 it gives 0.
int BasePlayCtrl::GetStarCount(int score) {
    for (int stars = 3; stars >= 1; --stars) {
        if (score >= GetStarScoreCost(stars)) {
            return stars;
        }
    }
    return 0;
}

// Adds frame time to the deal's duration in every state, but takes score for lost time just while
// the level is InGame. A multiple of ten seconds that goes by in another state costs nothing and
// is not made up later.
void BasePlayCtrl::AddLevelDuration(float deltaTime, GameLevelLifeState levelLifeState) {
    LevelDealGameLogData& log = levelDealLogDataInBase;
    log.levelDuration += deltaTime;
    if (levelLifeState != GameLevelLifeState::InGame) {
        return;
    }
    const int seconds = static_cast<int>(log.levelDuration);
    // Many frames fall within the same whole second, so the mark lets one of them through. At
    // 10.02 s the mark moves to 11 and the score drops; at 10.5 s the test 11 < 10 fails; at 20 s
    // the mark 11 is below 20 and the next loss is due.
    if (seconds > 0 && seconds % 10 == 0 && log.levelDurationForScoreLossTime < static_cast<float>(seconds)) {
        log.levelDurationForScoreLossTime = static_cast<float>(seconds + 1);
        if (sdkPlayCtrl) {
            sdkPlayCtrl->ReduceScoreByLossTime();
        }
    }
}

// Adds to the deal's own counter for the item. Hint and Undo are also passed to the first-level
// log by name, while the other items are just counted.
void BasePlayCtrl::AddUpItemForGameLog(GameLogPropDataEnum itemType, int count) {
    switch (itemType) {
    case GameLogPropDataEnum::Hint:
        levelDealLogDataInBase.hintCount += count;
        ReportOperation("hint");
        break;
    case GameLogPropDataEnum::Shuffle: levelDealLogDataInBase.shuffleCount += count; break;
    case GameLogPropDataEnum::GameStuck: levelDealLogDataInBase.stuckCount += count; break;
    case GameLogPropDataEnum::MagicStick: levelDealLogDataInBase.magicStickCount += count; break;
    case GameLogPropDataEnum::Undo:
        levelDealLogDataInBase.undoCount += count;
        ReportOperation("undo");
        break;
    }
}

void BasePlayCtrl::ReportOperation(const std::string& name) {
    if (gameCtrl != nullptr) {
        gameCtrl->LogController().FirstLevelLogOthersOperation(name);
    }
}

// Needs a snapshot, so it must follow a level start. The desk is judged against stuckDeskData,
// which StartLevel clears for each deal.
bool BasePlayCtrl::OnLevelStuck() {
    return stuckDeskData.OnLevelStuck(gameDataSnapshot->deskData);
}

PokerSuit BasePlayCtrl::GetSuitOfFinalNeed() const {
    std::vector<PokerSuit> taken;
    if (gameDataSnapshot) {
        for (const SolitairePos pos :
             {SolitairePos::Final0, SolitairePos::Final1, SolitairePos::Final2, SolitairePos::Final3}) {
            const auto& pile = gameDataSnapshot->deskData.GetCardList(pos);
            if (!pile.empty()) {
                taken.push_back(pile.front()->suit);
            }
        }
    }
    // Gives the first suit, in this fixed order, that no final pile has started. With Heart and
    // Club on the table the answer is Diamond. Once all four piles have a card there is none left,
    // and the result is PokerSuit::Count, which callers must not use as a suit.
    for (const PokerSuit suit : {PokerSuit::Heart, PokerSuit::Diamond, PokerSuit::Club, PokerSuit::Spade}) {
        if (std::find(taken.begin(), taken.end(), suit) == taken.end()) {
            return suit;
        }
    }
    Debugger::LogDError("error in GetSuitOfFinalNeed");
    return PokerSuit::Count;
}

// Decides whether a shuffle may be used, without charging for it. showShop is set just when the
// player has neither a shuffle nor enough coins; a finished level refuses without offering the
// shop, and a guided shuffle passes without looking at the stock. Coins equal to the cost are
// enough.
bool BasePlayCtrl::CheckUseShuffle(bool withGuide, bool& showShop) {
    showShop = false;
    if (IsLevelFinished()) {
        return false;
    }
    if (withGuide) {
        return true;
    }
    PlayerPropertyCtrl* store = gameCtrl != nullptr ? gameCtrl->PlayerProperty() : nullptr;
    if (store != nullptr && (store->GetItemCount(ItemHelper::Shuffle, true) > 0 ||
                             store->GetItemCount(ItemHelper::Coin, true) >= store->GetItemCost(ItemHelper::Shuffle))) {
        return true;
    }
    showShop = true;
    return false;
}

bool BasePlayCtrl::UseShuffle(bool) {
    // The engine rearranges the desk, so the snapshot has to be renewed before anything reads the
    // cards again. Nothing is paid here.
    sdkPlayCtrl->ReShuffleLogic();
    UpdateSnapshotData();
    AddUpItemForGameLog(GameLogPropDataEnum::Shuffle, 1);
    return true;
}

bool BasePlayCtrl::UseMagicStick(ItemUsedSourceType itemUsedSourceType) {
    if (gameCtrl == nullptr) {
        return true;
    }
    // The caller has paid already; the cost is only reported.
    const int cost = itemUsedSourceType == ItemUsedSourceType::coin
                         ? FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::MagicStick_Cost)
                         : 0;
    if (gameCtrl->PlayerInfo() != nullptr) {
        gameCtrl->PlayerInfo()->OnUseBoostItem(ItemHelper::MagicStick, 1);
    }
    gameCtrl->LogController().ItemUse(ItemHelper::MagicStick, 1, 0, itemUsedSourceType, cost);
    gameCtrl->LogController().BetModeEvent(BetModeEventType::Magic);
    return true;
}

// Rebuilds the bonus cards of a deal from nothing. It reads the dealt desk through
// CreateBonusRewardData, so the engine must exist and hold its cards by now. The puzzle fragment
// is placed first, and the bingo balls then go to cards still without a bonus.
void BasePlayCtrl::CreateBonusByMode(const LevelStartData& uiData) {
    bonusCardDataDict.clear();
    if (gameCtrl != nullptr) {
        gameCtrl->HasPuzzleFrag = uiData.withPuzzleFramentReward;
    }
    if (uiData.withPuzzleFramentReward) {
        CreateBonusRewardData(1, ItemConst::MiniGamePuzzleFragment);
    }
    MiniGameBingoCtrl* bingo = gameCtrl != nullptr ? gameCtrl->MiniGameBingo() : nullptr;
    if (bingo != nullptr && bingo->CheckInActivity()) {
        if (const int balls = bingo->GetLevelBonusNum(); balls > 0) {
            CreateBonusRewardData(balls, ItemConst::MiniGameBingoBall);
        }
    }
}

// Gives rewardItemId to bonusCardCount cards. The first is picked among the last cards of the desk
// piles, and the rest are drawn at random by card id. For 3 balls that is one from the desk and
// two drawn, or three drawn when no desk pile offers a candidate. The desk pick is made before the
// count is looked at, so callers ask for at least 1, as both calls above do.
void BasePlayCtrl::CreateBonusRewardData(int bonusCardCount, int rewardItemId) {
    std::vector<int> candidates;
    const auto desk = sdkPlayCtrl->GetGameData();
    for (int pile = 0; pile < KlondikeSolitaireSDK::SolitaireDeskData::kPileCount; ++pile) {
        const auto pos = static_cast<SolitairePos>(pile);
        const auto& cards = desk->deskData.GetCardList(pos);
        if (KlondikeSolitaireSDK::SolitaireHelper::IsInDesk(pos) && !cards.empty() &&
            !bonusCardDataDict.contains(cards.back()->GetId())) {
            candidates.push_back(cards.back()->GetId());
        }
    }
    int added = 0;
    for (const int cardId : ToolMath::GetRandomList(candidates, 1)) {
        bonusCardDataDict.emplace(cardId, CardBonusData{rewardItemId});
        ++added;
    }
    for (int draws = 0; added < bonusCardCount; ++draws) {
        if (draws == kMaxBonusDraws) {
            Debugger::LogDError("error in CreateBonusRewardData");
            break;
        }
        // emplace refuses a card that already carries a bonus, from this call or an earlier one,
        // so a card never holds two and added grows just for new entries.
        if (bonusCardDataDict.emplace(ToolMath::GetRandom(1, 53), CardBonusData{rewardItemId}).second) {
            ++added;
        }
    }
    Log::Info(fmt::format("BonusItemId: {} TotalCountAfterFill: {}", rewardItemId, bonusCardDataDict.size()));
}

// Looks up a card's bonus with a filter: item id 0 accepts any bonus, a positive id must match,
// and a negative one matches nothing. With onlyUncollectAccept, bonuses already taken are passed
// over too. The pointer leads into the dictionary, so it must not be kept beyond the next
// CreateBonusByMode, which empties it.
const CardBonusData* BasePlayCtrl::GetBonusCardData(int cardId, int rewardItemId, bool onlyUncollectAccept) const {
    const auto found = bonusCardDataDict.find(cardId);
    if (found == bonusCardDataDict.end() || rewardItemId < 0 ||
        (rewardItemId > 0 && rewardItemId != found->second.bonusItemId) ||
        (onlyUncollectAccept && found->second.isCollected)) {
        return nullptr;
    }
    return &found->second;
}

// Marks the bonus as taken but keeps its entry, so GetBonusCardData can still find it unless asked
// for uncollected ones. The returned item id is the caller's own, and the count comes from the
// card. A card without a bonus logs an error and returns an empty reward.
CommonRewardItemData BasePlayCtrl::CollectCardBonus(int cardId, int rewardItemId) {
    const auto found = bonusCardDataDict.find(cardId);
    if (found == bonusCardDataDict.end()) {
        Debugger::LogDError(fmt::format("CollectCardBonus: card {} carries no bonus", cardId));
        return {};
    }
    found->second.isCollected = true;
    return {rewardItemId, found->second.count};
}

bool BasePlayCtrl::IsInReplayLevel() const {
    PlayerInfoCtrl* profile = gameCtrl != nullptr ? gameCtrl->PlayerInfo() : nullptr;
    // Main-mode wins plus one is taken as the level now due. After 7 wins that is level 8, so
    // level 7 is a replay and level 8 is not. Without a profile nothing counts as a replay.
    return profile != nullptr && currentLevelID < profile->GetGameWinTimesByMode(SolitaireMode::Main) + 1;
}

void BasePlayCtrl::ResetComboCtrl() {
    if (comboCtrl != nullptr) {
        comboCtrl->ResetCombo(GameMode(), false);
    }
}

// This and the item queries below answer 0 or false when there is no property store, so an item
// then looks out of stock and locked.
int BasePlayCtrl::GetItemCount(int itemId) const {
    PlayerPropertyCtrl* store = gameCtrl != nullptr ? gameCtrl->PlayerProperty() : nullptr;
    return store != nullptr ? store->GetItemCount(itemId, true) : 0;
}

int BasePlayCtrl::GetItemCost(int itemId) const {
    PlayerPropertyCtrl* store = gameCtrl != nullptr ? gameCtrl->PlayerProperty() : nullptr;
    return store != nullptr ? store->GetItemCost(itemId) : 0;
}

int BasePlayCtrl::GetItemUnlockLevel(int itemId) const {
    PlayerPropertyCtrl* store = gameCtrl != nullptr ? gameCtrl->PlayerProperty() : nullptr;
    return store != nullptr ? store->GetItemEnableLevel(itemId) : 0;
}

bool BasePlayCtrl::GetItemUnlockState(int itemId) const {
    PlayerPropertyCtrl* store = gameCtrl != nullptr ? gameCtrl->PlayerProperty() : nullptr;
    return store != nullptr && store->GetItemUnlockState(itemId);
}

bool BasePlayCtrl::HasNoAds() const {
    return gameCtrl != nullptr && gameCtrl->HasNoAds();
}

bool BasePlayCtrl::IsRVAdsReady() const {
    AdsCtrl* ads = gameCtrl != nullptr ? gameCtrl->Ads() : nullptr;
    return ads != nullptr && ads->IsRewardVideoAvailable();
}

int BasePlayCtrl::GetMaxLevelInMainLevel() const {
    return gameCtrl != nullptr ? gameCtrl->MainMaxLevel() : 1;
}

// Asking uses the event up: the first call marks it as triggered and returns true, and later calls
// return false. Call it just when the event will really be shown, not as a plain check.
bool BasePlayCtrl::CanShowEvent(OneOffEventType eventType) {
    if (gameCtrl == nullptr || gameCtrl->OneOffCheckTriggered(eventType)) {
        return false;
    }
    gameCtrl->OneOffTriggerEvent(eventType, true);
    return true;
}

bool BasePlayCtrl::CanShowEvent(OneOffEventType precondition, OneOffEventType eventType) {
    // When the precondition has not been triggered yet, this returns before eventType is marked,
    // so the event stays available for a later call.
    if (gameCtrl == nullptr || !gameCtrl->OneOffCheckTriggered(precondition)) {
        return false;
    }
    return CanShowEvent(eventType);
}

int BasePlayCtrl::GetItemCountForGTA(GameLogPropDataEnum itemType) const {
    switch (itemType) {
    case GameLogPropDataEnum::Hint: return levelDealLogDataInBase.hintCount;
    case GameLogPropDataEnum::Shuffle: return levelDealLogDataInBase.shuffleCount;
    case GameLogPropDataEnum::MagicStick: return levelDealLogDataInBase.magicStickCount;
    case GameLogPropDataEnum::Undo: return levelDealLogDataInBase.undoCount;
    default: return 0;
    }
}

} // namespace Velmora
