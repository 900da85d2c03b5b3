/*
 * Plays one deal of the calendar day held in dailyLevelData, which has to be set before the deal
 * starts. CreateSDKPlayController turns that day into engine parameters and deals, OnLoadLevelData
 * copies the deal's counters into the save record, and StartLevelProgress reports the start to the
 * logic root. PassLevel gathers the numbers of a won deal and lets the root build the result from
 * them.
 */
#include "play/DailyChallengePlayCtrl.h"

#include "data/save/SaveModleName.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "utils/Debugger.h"

namespace Velmora {

std::string DailyChallengePlaySaveCtrl::SaveContentKey() const {
    return std::string(SaveModleName::DAILY_CHALLENGE_PLAY);
}

void DailyChallengePlayCtrl::Init(GameCtrl* pGameCtrl) {
    BasePlayCtrl::Init(pGameCtrl);
    save.Init(pGameCtrl);
}

std::shared_ptr<SolitaireParam> DailyChallengePlayCtrl::InitSolitaireParams() {
    auto param = std::make_shared<SolitaireParam>();
    param->hareLevel = SolitaireHardLevel::Medium;
    param->isLevelConfigSeed = true;
    param->limitedUndo = false;
    param->isAnalyzeSeedForEditor = false;
    param->isInfiniteFlip = true;
    param->isDraw3 = dailyLevelData.enterLevel == DailyChallengeEnterLevel::LevelThree;
    param->curSeed = dailyLevelData.LevelSeed();
    // A seed of 0 counts as an error and is logged with its day, but the parameters are still
    // returned and the deal goes on.
    if (param->curSeed == 0) {
        Debugger::LogDError(fmt::format("error in DailyChallengePlayCtrl InitSolitaireParams: "
                                        "{{\"Year\":{},\"Month\":{},\"Day\":{},\"enterLevel\":{}}}",
                                        dailyLevelData.Year, dailyLevelData.Month, dailyLevelData.Day,
                                        static_cast<int>(dailyLevelData.enterLevel)));
    }
    return param;
}

void DailyChallengePlayCtrl::CreateSDKPlayController(int, const LevelStartData& uiData) {
    // The new parameters must be in place before EnsureEngine, which hands them to the engine that
    // deals on the next line.
    solitaireParam = InitSolitaireParams();
    EnsureEngine();
    sdkPlayCtrl->GenerateSolitaire();
    CreateBonusByMode(uiData);
    UseSeed(solitaireParam->curSeed, solitaireParam->hareLevel, solitaireParam->isDraw3);
}

void DailyChallengePlayCtrl::OnLoadLevelData(LoadLevelResult) {
    save.Record().curDayLevelData.dealGameLogData = levelDealLogDataInBase.Clone();
    save.SetIsNeedSave(true);
}

void DailyChallengePlayCtrl::StartLevelProgress(const LevelStartData& uiData) {
    BasePlayCtrl::StartLevelProgress(uiData);
    if (gameCtrl == nullptr) {
        return;
    }
    gameCtrl->DailyChallengeProgressStart(dailyLevelData, solitaireParam->isDraw3);
}

std::shared_ptr<DailyChallengeCompleteUIData> DailyChallengePlayCtrl::PassLevel(const LevelStartData& uiData) {
    LevelSummaryBaseData summary;
    summary.moves = GetMoveStepCount();
    // The fraction is cut, not rounded: 95.8 seconds become 95, and the score is worked out from
    // that same whole number.
    summary.timeInSecond = static_cast<int>(GetLevelDuration());
    summary.score = GetLevelScoreTotal(summary.timeInSecond, summary.moves);
    std::shared_ptr<DailyChallengeCompleteUIData> result =
        gameCtrl->DailyChallengePassLevel(*solitaireParam, uiData, summary, dailyLevelData);
    gameCtrl->LogController().LevelEndForLog(SolitaireMode::DailyChallenge, LevelEndType::success);
    save.SetIsNeedSave(true);
    return result;
}

} // namespace Velmora
