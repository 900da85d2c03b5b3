/*
 * Connects the shared level screen to the modes' records. On opening it brings the record to its
 * base type, lets the base class take it, then finds the mode by casting and starts the level with
 * that mode's controller and level id. On a win the type of the result data, not the stored mode,
 * picks the log entry and the summary window. The background scaling is switched on at opening and
 * off after closing, so the two calls belong together.
 */
#include "table/views/level/MainGameUI.h"

#include "assets/sound/AABGMusicMgr.h"
#include "data/config/SoundConfigManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "home/views/BaseButtonColtroller.h"
#include "play/DailyChallengePlayCtrl.h"
#include "play/GameCtrl.h"
#include "play/MainLevelPlayCtrl.h"
#include "services/logic/GameLogController.h"
#include "table/views/level/GameDiamondRewardTopTipItem.h"
#include "table/views/level/GameUIBonusRewardItem.h"
#include "table/views/level/GameUIBottomBar.h"
#include "table/views/level/GameUIMultiTimesRvLayer.h"
#include "table/views/level/GameUITapToSkipItem.h"
#include "table/views/level/GameUITopInfo.h"
#include "table/views/level/RemindUseItem.h"
#include "table/views/level/SubmarineLayer.h"
#include "ui/data/BaseCompleteData.h"
#include "ui/data/BaseGameUIData.h"
#include "ui/window/TvUIMgr.h"
#include "utils/Debugger.h"
#include "utils/ToolDateTime.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireMode;

// Year 2024, month 3, day 15 and deal 2 give 202403152. The day and deal take the last three
// digits, so ids stay distinct as long as the deal is a single digit.
int MainGameUI::DailyLevelId(const DailyChallengeDayData& day) {
    return ToolDateTime::GetDailyChallengeLevelId(day.Year, day.Month, day.Day, static_cast<int>(day.enterLevel));
}

void MainGameUI::InitExternalData(const std::any& data) {
    // The music dips while the deal comes in.
    AABGMusicMgr::Instance().SetTempSoundCoefficient();
    // The window controller hands the record through its base; a record of a mode's own type is taken as well.
    std::any record = data;
    // std::any matches only the exact stored type, so a pointer to a derived record would not be
    // found under its base type; it is converted here before the base class sees it.
    if (const auto* main = std::any_cast<std::shared_ptr<MainGameUIData>>(&data)) {
        record = std::static_pointer_cast<BaseGameUIData>(*main);
    } else if (const auto* daily = std::any_cast<std::shared_ptr<DailyChallengeGameUIData>>(&data)) {
        record = std::static_pointer_cast<BaseGameUIData>(*daily);
    }
    BaseGameUI::InitExternalData(record);
    // These are plain pointers into the record that baseUIData owns, so they must not outlive it.
    // They are taken after the base call because they read baseUIData, and a cast to the wrong
    // mode gives null.
    mainGameUIData = dynamic_cast<MainGameUIData*>(baseUIData.get());
    dailyChallengeGameUIData = dynamic_cast<DailyChallengeGameUIData*>(baseUIData.get());
    mainLevelPlayCtrl = mainGameUIData ? mainGameUIData->MainLevelPlayCtrl : nullptr;
    dailyChallengePlayCtrl = dailyChallengeGameUIData ? dailyChallengeGameUIData->DailyChallengeCtrl : nullptr;
    // A record without its play controller falls through to the error branch, and then Init is not
    // called for any level.
    if (mainLevelPlayCtrl) {
        Init(mainLevelPlayCtrl, mainGameUIData->levelID);
    } else if (dailyChallengePlayCtrl) {
        // The controller gets the day's data before Init starts the level on it.
        dailyChallengePlayCtrl->SetDailyLevelData(dailyChallengeGameUIData->dailyLevelData);
        Init(dailyChallengePlayCtrl, DailyLevelId(dailyChallengeGameUIData->dailyLevelData));
    } else {
        Debugger::LogDError("error in MainGameUI InitExternalData");
    }
    if (TvUIMgr* manager = TvUIMgr::Instance()) {
        manager->ScaleCommonBg(true);
    }
}

void MainGameUI::AfterClose() {
    BaseGameUI::AfterClose();
    if (TvUIMgr* manager = TvUIMgr::Instance()) {
        manager->ScaleCommonBg(false);
    }
}

void MainGameUI::ShowLevelComplete(const std::shared_ptr<BaseCompleteData>& baseCompleteData) {
    BaseGameUI::ShowLevelComplete(baseCompleteData);
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_game_pass);
    // The pass sound has played by now; without a record there is no opener to call, so no summary
    // is logged or shown.
    if (!baseUIData) {
        return;
    }
    GameCtrl* game = GameCtrl::Instance();
    // In each branch the level's end is logged before the window opens, and a missing game
    // controller skips only the log.
    if (auto main = std::dynamic_pointer_cast<MainCompleteUIData>(baseCompleteData)) {
        if (game) {
            game->LogController().LevelEndOnShowSummary(SolitaireMode::Main, LevelEndType::success);
        }
        baseUIData->ShowMainCompleteUI(main);
    } else if (auto daily = std::dynamic_pointer_cast<DailyChallengeCompleteUIData>(baseCompleteData)) {
        if (game) {
            game->LogController().LevelEndOnShowSummary(SolitaireMode::DailyChallenge, LevelEndType::success);
        }
        baseUIData->ShowDailyCompleteUI(daily);
    } else if (auto bet = std::dynamic_pointer_cast<BetCompleteUIData>(baseCompleteData)) {
        if (game) {
            game->LogController().LevelEndOnShowSummary(SolitaireMode::Bet, LevelEndType::success);
        }
        baseUIData->ShowBetCompleteUI(bet);
    } else {
        // A result of none of the three types, or a null one, opens no window.
        Debugger::LogDError("error in MainGameUI ShowLevelComplete");
    }
}

VELMORA_COMPONENT(MainGameUI);

} // namespace Velmora
