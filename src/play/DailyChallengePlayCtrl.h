#pragma once

#include "data/save/BaseSaveCtrl.h"
#include "economy/logic/DailyChallengeDayData.h"
#include "play/BasePlayCtrl.h"
#include "ui/data/BaseCompleteData.h"

namespace Velmora {

struct DailyChallengeLevelSaveData {
    LevelDealGameLogData dealGameLogData;
    VELMORA_FIELDS(dealGameLogData)
};

/// The saved record "DailyChallengePlay": the counters of the daily deal being played.
struct DailyChallengePlaySaveData {
    DailyChallengeLevelSaveData curDayLevelData;
    int Version = 1;
    VELMORA_FIELDS(curDayLevelData, Version)
};

class DailyChallengePlaySaveCtrl : public RecordSaveCtrl<DailyChallengePlaySaveData> {
public:
    std::string SaveContentKey() const override;
    DailyChallengePlaySaveData& Record() { return record; }
};

/// The play controller of the daily-challenge calendar. A day has three deals whose seeds come with the day; all
/// are Medium, and the third is played drawing three whatever the player's setting.
class DailyChallengePlayCtrl : public BasePlayCtrl {
public:
    void Init(GameCtrl* pGameCtrl) override;
    SolitaireMode GameMode() const override { return SolitaireMode::DailyChallenge; }

    /// The level window sets the day and its deal before the deal starts.
    void SetDailyLevelData(const DailyChallengeDayData& day) { dailyLevelData = day; }
    const DailyChallengeDayData& DailyLevelData() const { return dailyLevelData; }
    const DailyChallengePlaySaveData& Record() const { return save.GetRecord(); }
    /// The won deal's result record, made by the logic root, which also marks the day's deal won.
    std::shared_ptr<DailyChallengeCompleteUIData> PassLevel(const LevelStartData& uiData);

protected:
    void CreateSDKPlayController(int levelID, const LevelStartData& uiData) override;
    LoadLevelResult LoadLevelData(int) override { return LoadLevelResult::Design; }
    void OnLoadLevelData(LoadLevelResult) override;
    void StartLevelProgress(const LevelStartData& uiData) override;
    std::shared_ptr<SolitaireParam> InitSolitaireParams();

private:
    DailyChallengePlaySaveCtrl save;
    DailyChallengeDayData dailyLevelData;
};

} // namespace Velmora
