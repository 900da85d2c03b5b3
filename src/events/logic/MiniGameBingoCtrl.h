#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "data/save/BaseSaveCtrl.h"
#include "economy/logic/ItemHelper.h"
#include "engine/core/Fields.h"
#include "events/logic/MiniGameTypes.h"

namespace Velmora {

class GameLogController;
class MiniGameOneByOneCtrl;

/// One cell of a bingo card.
struct MiniGameBingoItemData {
    int num = 0;
    bool selected = false;
    bool isCoin = false;
    bool isDiamond = false;
    void Clean() { *this = {}; }
    VELMORA_FIELDS(num, selected, isCoin, isDiamond)
};

/// What one drawn ball did.
struct NewBingoBallData {
    int ballNum = 0;
    int ballIndex = 0;
    int coin = 0;
    int diamond = 0;
    int finalCoin = 0;
    int finalDiamond = 0;
    int fishId = 0;
    bool nextMap = false;
    bool toAqurium = false;
};

/// The saved record "MiniGameBingo".
struct MiniGameBingoSaveData {
    int version = 0;
    int miniGameState = 0;
    int currentIndex = -1;
    int bingoBallCount = 0;
    int tempBallCount = 0;
    std::vector<std::vector<MiniGameBingoItemData>> bingoMap;
    std::vector<int> bingoBallList;
    int startCount = 0;
    int currentRoundIndex = 0;
    int levelIndex = 0;
    int bingoBallIndex = 0;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    bool bingoEnded = false;
    bool hasShowEndUI = false;
    VELMORA_FIELDS(version, miniGameState, currentIndex, bingoBallCount, tempBallCount, bingoMap, bingoBallList,
                   startCount, currentRoundIndex, levelIndex, bingoBallIndex, startTime, endTime, bingoEnded,
                   hasShowEndUI)
};

/// The bingo: balls won in levels are drawn on a round of four 5 x 5 cards, each ball hitting the cell its card's
/// script names, so a card always takes the same number of balls. A line pays the card and brings the next; the
/// fourth card pays a fish and ends the cycle. It takes turns with the puzzle through the rotation.
class MiniGameBingoCtrl : public RecordSaveCtrl<MiniGameBingoSaveData>,
                          public IMiniGameImplement,
                          public IMiniGameOneByOneImplement {
public:
    static constexpr int BingoCardNum = 4;
    static constexpr int MapSize = 5;

    /// Registers the bingo with the rotation; the bingo is initialised before the rotation.
    void SetRotation(MiniGameOneByOneCtrl* oneByOne);
    void SetFinishedLevelSource(FinishedLevelSource source) { finishedLevels = std::move(source); }
    /// Rows to use in place of the packed table; set before `Init`.
    void SetCardTable(std::vector<MiniGameBingoConfig> rows) { cardTable = std::move(rows); }
    /// The analytics facade; the logic root's when not set.
    void SetLogController(GameLogController* log) { logController = log; }
    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override;
    void LoadConfigData();

    bool CheckEnableByLevel() const override;
    bool CheckEnableByDisableTemporary() const { return !disabled; }

    // IMiniGameImplement
    bool CheckEnable() const override { return CheckEnableByLevel() && CheckEnableByDisableTemporary(); }
    MiniGameState GetMiniGameState() const override { return static_cast<MiniGameState>(record.miniGameState); }
    bool StartNewMiniGameCycle() override;

    bool CheckWillEnterNewCycle() const;
    bool CheckInActivity() const;
    bool ShowBingoBtn() const { return CheckInActivity(); }
    bool IsTimeEnd() const;
    void TryFinishedCurBingo();
    bool FinishCurMiniGameCycle();
    /// The bingo's cycle ends by its own clock or its last card, never at another's request.
    bool CheckWillEndMiniGameCycle() const { return false; }
    bool NeedShowEndUI() const;
    void AfterShowEndUI();
    bool CheckFinishedForOneByOne() const override;

    std::string GetRedPointNum() const;
    int GetLevelBonusNum();
    void CleanTemp();
    std::optional<NewBingoBallData> NextBall();
    void OnLevelPass();
    void OnLevelStart() { CleanTemp(); }

    void GenBingoMap(int index);
    void GenEmptyBallList();
    bool isBingo() const;
    void StartNextBingoMap();
    void FixBingoState();
    int GetCurMapIndex() const { return record.currentIndex < 0 ? 0 : record.currentIndex % BingoCardNum; }
    float GetProgress() const { return static_cast<float>(GetCurMapIndex()) * 0.25F; }
    int GetStartIndex() const { return BingoCardNum * record.currentRoundIndex; }
    bool HasGotReward(int index) const { return GetCurMapIndex() >= index; }
    std::vector<CommonRewardItemData> GetReward(int index) const;
    int GetFishID() const;

    void BD_AddBall(int num);
    void BD_ToEndTime();
    void BD_ToNextEvent();

protected:
    void OnRecordLoaded() override;

private:
    const MiniGameBingoConfig* Row(int index) const;
    int RoundCount() const { return static_cast<int>(rows.size()) / BingoCardNum; }
    bool IsMapValid() const;
    void ClearEvent();
    void Report(const std::string& event, int ballUsed) const;
    /// Pays a draw; sets `toAqurium` from the aquarium's answer for a card's fish.
    void Pay(NewBingoBallData& result);

    MiniGameOneByOneCtrl* rotation = nullptr;
    GameLogController* logController = nullptr;
    FinishedLevelSource finishedLevels;
    std::optional<std::vector<MiniGameBingoConfig>> cardTable;
    std::vector<MiniGameBingoConfig> rows;
    std::vector<int> ballPerLevel;
    std::vector<int> emptyBallList;
    int enableLevel = 0;
    bool disabled = false;
    std::int64_t durationTime = 0;
    std::int64_t cdTime = 0;
};

} // namespace Velmora
