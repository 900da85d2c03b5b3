/*
 * Runs a bingo event in timed cycles, each playing one round of cards whose draws follow a
 * configured order. StartNewMiniGameCycle picks the round and deals its first card; NextBall
 * spends a ball, marks a cell and pays; once a line is complete, StartNextBingoMap must run before
 * another draw. Passed levels collect balls in tempBallCount until CleanTemp adds them to the
 * playable ones. Lasting state lives in record, while emptyBallList is derived from it.
 */
#include "events/logic/MiniGameBingoCtrl.h"

#include <algorithm>

#include "aquarium/logic/AquariumController.h"
#include "data/app/AppServiceController.h"
#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveModleName.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "events/logic/MiniGameOneByOneCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "utils/Debugger.h"
#include "utils/ToolMath.h"

namespace Velmora {
namespace {

// Lookup tables of this size are indexed by card numbers, which reach 15 * MapSize, so the two
// must change together.
constexpr int kNumberCount = 75;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

std::string MiniGameBingoCtrl::SaveContentKey() const {
    return std::string(SaveModleName::MINI_GAME_BINGO);
}

void MiniGameBingoCtrl::SetRotation(MiniGameOneByOneCtrl* oneByOne) {
    rotation = oneByOne;
    if (rotation != nullptr) {
        rotation->Register(MiniGameOneByOneType::Bingo, this);
    }
}

// A level counter or log controller that was set beforehand is kept. The config is loaded first
// because OnRecordLoaded checks the saved card against rows, and CleanTemp comes last because it
// changes the record.
void MiniGameBingoCtrl::Init(GameCtrl* gameController) {
    if (!finishedLevels && gameController != nullptr) {
        finishedLevels = [gameController] { return gameController->AllFinishedLevelCount(); };
    }
    if (logController == nullptr && gameController != nullptr) {
        logController = &gameController->LogController();
    }
    LoadConfigData();
    RecordSaveCtrl::Init(gameController);
    CleanTemp();
}

void MiniGameBingoCtrl::LoadConfigData() {
    enableLevel = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::MiniGameBingo_EnableLevel);
    disabled = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::MiniGameBingo_DisableTemporary) == 1;
    durationTime = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::MiniGameBingo_DurationTime);
    cdTime = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::MiniGamePuzzle_CDTime);
    ballPerLevel = FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::MiniGameBingo_BallPerLevel);
    if (ballPerLevel.empty()) {
        Debugger::LogDError("MiniGameBingo_BallPerLevel is empty: levels give no balls");
    }
    rows = cardTable ? *cardTable : ConfigManager::GetMiniGameBingoConfigs();
    if (RoundCount() == 0) {
        Debugger::LogDError("MiniGameBingoConfig holds no whole round of four cards: the bingo does not start");
    }
}

bool MiniGameBingoCtrl::CheckEnableByLevel() const {
    return finishedLevels && finishedLevels() >= enableLevel;
}

// Rows beyond the last whole round are out of reach: with two rounds of four cards, indexes 0 to 7
// give a row and 8 gives null. The pointer leads into rows, so it must not be kept across
// LoadConfigData.
const MiniGameBingoConfig* MiniGameBingoCtrl::Row(int index) const {
    return index >= 0 && index < RoundCount() * BingoCardNum ? &rows[index] : nullptr;
}

bool MiniGameBingoCtrl::CheckWillEnterNewCycle() const {
    if (!CheckEnable() || RoundCount() == 0 || rotation == nullptr ||
        !rotation->CheckNewMiniGameCycleAvailable(MiniGameOneByOneType::Bingo)) {
        return false;
    }
    // The first cycle has no wait. After an end at 1000 with a cdTime of 600, 1600 is still too
    // early and 1601 is accepted.
    return record.startCount == 0 || Clock::UnixSeconds() - record.endTime > cdTime;
}

// Balls left over from the last cycle are replaced by the starting number, and pending ones are
// dropped. startCount stays, because it selects the next round and tells a first cycle from a
// later one.
void MiniGameBingoCtrl::ClearEvent() {
    record.bingoBallCount = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::MiniGameBingo_InitBallCount);
    record.tempBallCount = record.levelIndex = record.bingoBallIndex = 0;
    record.startTime = record.endTime = 0;
    record.bingoEnded = record.hasShowEndUI = false;
}

// The check for an empty table must come first, since the round is found by a division by
// RoundCount().
bool MiniGameBingoCtrl::StartNewMiniGameCycle() {
    if (RoundCount() == 0) {
        Debugger::LogDError("MiniGameBingo: no whole round of cards; no cycle starts");
        return false;
    }
    ClearEvent();
    // Read before startCount is raised, so the first cycle gets round 0. With three rounds, counts
    // 0, 1, 2, 3 give rounds 0, 1, 2, 0.
    const int round = record.startCount % RoundCount();
    ++record.startCount;
    record.currentRoundIndex = round;
    record.currentIndex = BingoCardNum * round;
    record.startTime = Clock::UnixSeconds();
    record.endTime = record.startTime + durationTime;
    record.miniGameState = static_cast<int>(MiniGameState::InProgress);
    GenBingoMap(record.currentIndex);
    Report("start", 0);
    if (rotation != nullptr) {
        rotation->SetCurMiniGameType(MiniGameOneByOneType::Bingo);
    }
    SetIsNeedSave(true);
    return true;
}

// Deals the card for a table row. The numbers are random, but which cells start marked or carry a
// prize comes from the row. A missing row leaves the old card in place.
void MiniGameBingoCtrl::GenBingoMap(int index) {
    const MiniGameBingoConfig* row = Row(index);
    if (row == nullptr) {
        Debugger::LogDError("genBingoMap Error config is null index: " + std::to_string(index));
        return;
    }
    record.bingoMap.assign(MapSize, std::vector<MiniGameBingoItemData>(MapSize));
    for (int column = 0; column < MapSize; ++column) {
        std::vector<int> numbers(15);
        for (int i = 0; i < 15; ++i) {
            // Each column has its own range of 15, so column 2 draws from 31 to 45 and no number
            // can appear in two columns.
            numbers[i] = 15 * column + i + 1;
        }
        ToolMath::ShuffleArray(numbers);
        for (int line = 0; line < MapSize; ++line) {
            record.bingoMap[line][column].num = numbers[line];
        }
    }
    for (int line = 0; line < MapSize; ++line) {
        for (int column = 0; column < MapSize; ++column) {
            const int cell = line * MapSize + column + 1;
            MiniGameBingoItemData& item = record.bingoMap[line][column];
            item.selected = Contains(row->CompleteIndex, cell);
            item.isCoin = Contains(row->CoinIndex, cell);
            item.isDiamond = Contains(row->DiamondIndex, cell);
        }
    }
    // The drawn numbers go before the blanks are built, or those of the previous card would be
    // missing from them.
    record.bingoBallList.clear();
    GenEmptyBallList();
}

// Collects the numbers for balls that hit nothing: those neither on the card nor drawn already. It
// needs only the record, so it can be rebuilt after loading. Without a valid card the list stays
// empty.
void MiniGameBingoCtrl::GenEmptyBallList() {
    emptyBallList.clear();
    if (!IsMapValid()) {
        return;
    }
    std::vector<bool> used(kNumberCount + 1, false);
    for (const auto& line : record.bingoMap) {
        for (const MiniGameBingoItemData& item : line) {
            used[item.num] = true;
        }
    }
    for (int number : record.bingoBallList) {
        // Saved numbers are used as indexes here, so those outside the table are skipped.
        if (number >= 1 && number <= kNumberCount) {
            used[number] = true;
        }
    }
    for (int number = 1; number <= kNumberCount; ++number) {
        if (!used[number]) {
            emptyBallList.push_back(number);
        }
    }
    // NextBall takes from the back, so this shuffle is what makes the blanks come in random order.
    ToolMath::ShuffleArray(emptyBallList);
}

// Checks the shape of the card, the range of each column and that no number repeats. Other methods
// index by cell and number without further checks once this has answered true.
bool MiniGameBingoCtrl::IsMapValid() const {
    if (record.bingoMap.size() != MapSize) {
        return false;
    }
    std::vector<bool> seen(kNumberCount + 1, false);
    for (const auto& line : record.bingoMap) {
        if (line.size() != MapSize) {
            return false;
        }
        for (int column = 0; column < MapSize; ++column) {
            const int num = line[column].num;
            // The range is tested before seen is indexed, so a bad saved number never reaches the
            // lookup.
            if (num < 15 * column + 1 || num > 15 * column + 15 || seen[num]) {
                return false;
            }
            seen[num] = true;
        }
    }
    return true;
}

// Looks for one full row, column or diagonal. Pass i covers row i and column i together and adds
// one cell to each diagonal, so the diagonals are known only after the loop. Cells marked when the
// card was dealt count as well.
bool MiniGameBingoCtrl::isBingo() const {
    if (!IsMapValid()) {
        return false;
    }
    const auto marked = [this](int line, int column) { return record.bingoMap[line][column].selected; };
    bool diagonal = true, antiDiagonal = true;
    for (int i = 0; i < MapSize; ++i) {
        bool row = true, column = true;
        for (int j = 0; j < MapSize; ++j) {
            row = row && marked(i, j);
            column = column && marked(j, i);
        }
        if (row || column) {
            return true;
        }
        diagonal = diagonal && marked(i, i);
        antiDiagonal = antiDiagonal && marked(i, MapSize - 1 - i);
    }
    return diagonal || antiDiagonal;
}

// Draws the next ball. The row's BallOrder decides the outcome: a positive entry is the cell to
// hit, and zero or less means a blank. An empty answer means that no ball was spent.
std::optional<NewBingoBallData> MiniGameBingoCtrl::NextBall() {
    const MiniGameBingoConfig* row = Row(record.currentIndex);
    if (row == nullptr || !IsMapValid() || record.bingoBallCount <= 0) {
        return std::nullopt;
    }
    // A card that already has its line has been paid: draws wait for the next card.
    if (isBingo()) {
        return std::nullopt;
    }
    NewBingoBallData result;
    int cell = 0;
    // Past the end of the order, cell stays 0 and the draw becomes a blank.
    if (record.bingoBallIndex < static_cast<int>(row->BallOrder.size())) {
        cell = row->BallOrder[record.bingoBallIndex];
    } else {
        Debugger::LogDError("next ball index out of Range: " + std::to_string(record.bingoBallIndex));
    }
    if (cell > MapSize * MapSize) {
        Debugger::LogDError("MiniGameBingoConfig: cell " + std::to_string(cell) + " is not on a card");
        cell = 0;
    }
    result.ballIndex = cell;
    if (cell <= 0) {
        if (emptyBallList.empty()) {
            Debugger::LogDError("MiniGameBingo: no blank number is left; the ball is kept");
            return std::nullopt;
        }
        result.ballNum = emptyBallList.back();
        emptyBallList.pop_back();
    } else {
        MiniGameBingoItemData& item = record.bingoMap[(cell - 1) / MapSize][(cell - 1) % MapSize];
        result.ballNum = item.num;
        // A cell listed for both prizes pays only the coins.
        if (Contains(row->CoinIndex, cell)) {
            result.coin = row->CoinNum;
        } else if (Contains(row->DiamondIndex, cell)) {
            result.diamond = row->DiamondNum;
        }
        // The cell must be marked before isBingo is asked again. As the card had no line at the
        // start of this call, a line found now was completed by this ball.
        item.selected = true;
        if (isBingo()) {
            // On this path the first reward is the whole prize of the card, and the second is not
            // read.
            if (ItemHelper::GetItemClass(row->RewardId1) == 40) {
                result.fishId = row->RewardId1;
            } else {
                for (const auto& [id, count] :
                     {std::pair(row->RewardId1, row->RewardNum1), std::pair(row->RewardId2, row->RewardNum2)}) {
                    if (id == ItemConst::GoldID) {
                        result.finalCoin = count;
                    } else if (id == ItemConst::Diamond) {
                        result.finalDiamond = count;
                    }
                }
            }
            result.nextMap = true;
        }
    }
    // The early returns all lie above, so the ball count, the history and the place in the order
    // change together or not at all.
    --record.bingoBallCount;
    Pay(result);
    // The newest ball stands first in the history.
    record.bingoBallList.insert(record.bingoBallList.begin(), result.ballNum);
    ++record.bingoBallIndex;
    SetIsNeedSave(true);
    Report(!result.nextMap ? "ball_set" : result.fishId > 40 ? "claim_fish" : "claim", record.bingoBallIndex);
    return result;
}

// Hands out what NextBall put in the result. Prizes of a cell and prizes of a finished card are
// booked under different sources. The result is changed too: toAqurium takes the aquarium's answer
// about the fish.
void MiniGameBingoCtrl::Pay(NewBingoBallData& result) {
    PlayerPropertyCtrl* property = gameCtrl != nullptr ? gameCtrl->PlayerProperty() : nullptr;
    if (property != nullptr) {
        if (result.coin > 0) {
            property->AddItem(ItemConst::GoldID, result.coin, ItemGotSourceType::from_bingo_box, false);
        }
        if (result.diamond > 0) {
            property->AddItem(ItemConst::Diamond, result.diamond, ItemGotSourceType::from_bingo_box, false);
        }
        if (result.finalCoin > 0) {
            property->AddItem(ItemConst::GoldID, result.finalCoin, ItemGotSourceType::from_bingo_card, true);
        }
        if (result.finalDiamond > 0) {
            property->AddItem(ItemConst::Diamond, result.finalDiamond, ItemGotSourceType::from_bingo_card, true);
        }
    }
    // The aquarium answers whether the fish found room in the aquarium in use; the reward window then drops it into
    // the live aquarium.
    if (result.fishId > 0 && gameCtrl != nullptr) {
        if (AquariumController* aquarium = gameCtrl->Aquarium()) {
            result.toAqurium =
                aquarium->GetNewFishToAquariumOrBag(result.fishId, ItemGotSourceType::from_minigame_bingo);
        } else {
            gameCtrl->GetNewFishToAquariumOrBag(result.fishId, ItemGotSourceType::from_minigame_bingo);
        }
    }
}

// Moves on after a finished card: to the next card of the round, or to the end of the cycle after
// the last one. On the last card the finished map stays, so NextBall goes on refusing draws.
void MiniGameBingoCtrl::StartNextBingoMap() {
    record.bingoBallIndex = 0;
    // Compares the next card's place in the round. With four cards and round 1, index 6 gives 6 +
    // 1 - 4 = 3, so card 7 follows; index 7 gives 4, and the round is over.
    if (record.currentIndex + 1 - BingoCardNum * record.currentRoundIndex < BingoCardNum) {
        ++record.currentIndex;
        record.bingoBallList.clear();
        GenBingoMap(record.currentIndex);
    } else if (Clock::UnixSeconds() < record.endTime) {
        // The end is only ever moved forward to now. An end already past is kept, so the waiting
        // time counted from it does not start again.
        record.endTime = Clock::UnixSeconds();
    }
    SetIsNeedSave(true);
}

// Catches up when a card was completed but StartNextBingoMap was not called for it, which would
// otherwise leave NextBall blocked.
void MiniGameBingoCtrl::FixBingoState() {
    if (isBingo()) {
        StartNextBingoMap();
    }
}

// Reading the bonus can also change the record: an index outside the list goes back to 0. With
// bonuses 2, 3, 5, the fourth level pays 2 again.
int MiniGameBingoCtrl::GetLevelBonusNum() {
    if (ballPerLevel.empty()) {
        return 0;
    }
    if (record.levelIndex < 0 || record.levelIndex >= static_cast<int>(ballPerLevel.size())) {
        record.levelIndex = 0;
    }
    SetIsNeedSave(true);
    return ballPerLevel[record.levelIndex];
}

// The balls are only set aside here; they cannot be drawn until CleanTemp has moved them.
void MiniGameBingoCtrl::OnLevelPass() {
    record.tempBallCount += GetLevelBonusNum();
    ++record.levelIndex;
    SetIsNeedSave(true);
}

void MiniGameBingoCtrl::CleanTemp() {
    if (record.tempBallCount > 0) {
        record.bingoBallCount += record.tempBallCount;
        // Emptied with the transfer, so a second call adds nothing.
        record.tempBallCount = 0;
        SetIsNeedSave(true);
    }
}

std::string MiniGameBingoCtrl::GetRedPointNum() const {
    return record.bingoBallCount >= 100 ? "99+" : std::to_string(record.bingoBallCount);
}

// The end second no longer belongs to the activity, which agrees with IsTimeEnd.
bool MiniGameBingoCtrl::CheckInActivity() const {
    const std::int64_t now = Clock::UnixSeconds();
    return record.currentIndex >= 0 && now >= record.startTime && now < record.endTime;
}

bool MiniGameBingoCtrl::IsTimeEnd() const {
    return Clock::UnixSeconds() >= record.endTime;
}

// The flag lets the end be reported once per cycle, however often this is called. The answer is
// true for a repeated call as well.
bool MiniGameBingoCtrl::FinishCurMiniGameCycle() {
    if (!record.bingoEnded) {
        record.bingoEnded = true;
        Report("end", record.bingoBallIndex);
        SetIsNeedSave(true);
    }
    return true;
}

// Closes a cycle in two steps. With an end at 1000 and a cdTime of 600, it is marked as ended from
// 1000 on and becomes HasFinished from 1600 on. An endTime of 0, as ClearEvent leaves it, triggers
// neither.
void MiniGameBingoCtrl::TryFinishedCurBingo() {
    if (record.currentIndex < 0 || record.startCount <= 0) {
        return;
    }
    const std::int64_t now = Clock::UnixSeconds();
    if (record.endTime > 1 && now >= record.endTime && now >= record.startTime) {
        FinishCurMiniGameCycle();
    }
    if (record.endTime > 1 && now >= record.endTime + cdTime) {
        record.miniGameState = static_cast<int>(MiniGameState::HasFinished);
    }
}

// True from the end of a cycle until AfterShowEndUI; ClearEvent resets both flags for the next
// one.
bool MiniGameBingoCtrl::NeedShowEndUI() const {
    return !record.hasShowEndUI && record.startCount > 0 && record.bingoEnded;
}

void MiniGameBingoCtrl::AfterShowEndUI() {
    record.hasShowEndUI = true;
    SetIsNeedSave(true);
}

// A cycle that is over still counts as unfinished during its waiting time, because
// TryFinishedCurBingo sets HasFinished only after that.
bool MiniGameBingoCtrl::CheckFinishedForOneByOne() const {
    return record.miniGameState == static_cast<int>(MiniGameState::NotStart) ||
           record.miniGameState == static_cast<int>(MiniGameState::HasFinished);
}

// The index counts from 1, so 1 reads the row at GetStartIndex(). Rewards without a positive id
// are left out, and a missing row gives an empty list.
std::vector<CommonRewardItemData> MiniGameBingoCtrl::GetReward(int index) const {
    std::vector<CommonRewardItemData> rewards;
    const MiniGameBingoConfig* row = Row(GetStartIndex() + index - 1);
    if (row == nullptr) {
        return rewards;
    }
    if (row->RewardId1 > 0) {
        rewards.push_back({row->RewardId1, row->RewardNum1});
    }
    if (row->RewardId2 > 0) {
        rewards.push_back({row->RewardId2, row->RewardNum2});
    }
    return rewards;
}

// Reads the first reward of the round's last card, or 0 when there is no such row.
int MiniGameBingoCtrl::GetFishID() const {
    const MiniGameBingoConfig* row = Row(GetStartIndex() + BingoCardNum - 1);
    return row != nullptr ? row->RewardId1 : 0;
}

void MiniGameBingoCtrl::BD_AddBall(int num) {
    record.bingoBallCount += num;
    SetIsNeedSave(true);
}

void MiniGameBingoCtrl::BD_ToEndTime() {
    record.endTime = Clock::UnixSeconds();
    SetIsNeedSave(true);
}

void MiniGameBingoCtrl::BD_ToNextEvent() {
    // Any past time above 1 passes the checks in TryFinishedCurBingo; one this early puts the
    // waiting time in the past as well.
    record.endTime = 111;
    SetIsNeedSave(true);
}

// Round and card are reported counting from 1, though the record counts them from 0.
void MiniGameBingoCtrl::Report(const std::string& event, int ballUsed) const {
    if (logController != nullptr) {
        logController->Logbingo(record.startCount, record.currentRoundIndex + 1, GetCurMapIndex() + 1, ballUsed, event,
                                record.bingoBallCount);
    }
}

void MiniGameBingoCtrl::OnRecordLoaded() {
    // A negative currentIndex means that no card was ever dealt, so such a record is not treated
    // as a damaged card further down.
    if (record.startCount == 0 && record.currentIndex < 0) {
        // A new record holds the starting balls, so the first cycle's guided draw has one.
        ClearEvent();
        record.version = AppServiceController::Version();
        SetIsNeedSave(true);
    }
    // A saved card that does not fit the table or the card's rules cannot be drawn on: that cycle ends now.
    const bool cardFits = Row(record.currentIndex) != nullptr && IsMapValid() &&
                          record.currentRoundIndex == record.currentIndex / BingoCardNum;
    if (record.currentIndex >= 0 && !cardFits) {
        Debugger::LogDError("MiniGameBingo: the saved card does not fit the table; its cycle ends");
        record.bingoMap.clear();
        record.bingoBallList.clear();
        // Falls back to the first card of a round that exists: a saved round 5 in a table of two
        // rounds of four cards gives index 4. With no rounds at all it gives 0.
        record.currentIndex = BingoCardNum * std::max(0, std::min(record.currentRoundIndex, RoundCount() - 1));
        // Taking the earlier time keeps an end that is already past, so the repair does not
        // lengthen the wait for the next cycle.
        record.endTime = std::min<std::int64_t>(record.endTime, Clock::UnixSeconds());
        SetIsNeedSave(true);
    }
    record.bingoBallCount = std::max(0, record.bingoBallCount);
    record.tempBallCount = std::max(0, record.tempBallCount);
    // Comes after the repair, because the blanks are worked out from the card and history that
    // remain.
    GenEmptyBallList();
}

} // namespace Velmora
