// The profile's openers: the high-score board, the personal centre and the profile editor.
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/ProfileUIData.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {

void GameViewController::ShowHighScoreRankUI() {
    TimeUpdateMgr::Instance().AddWaitSecondToPlay(
        0.2f, {this, [this] {
                   auto record = std::make_shared<HighScoreUIData>();
                   PlayerInfoCtrl* info = gameCtrl ? gameCtrl->PlayerInfo() : nullptr;
                   record->GetHighScoreRank = {this, [info](bool draw1) {
                                                   return info ? info->GetHighScoreRank(draw1)
                                                               : std::vector<HighScoreRankData>{};
                                               }};
                   ShowView(GameViewConfigEnum::HighScoreUI, std::move(record));
               }});
}

void GameViewController::ShowPersonalCenterUI() {
    auto record = std::make_shared<PersonalUIData>();
    PlayerInfoCtrl* info = gameCtrl ? gameCtrl->PlayerInfo() : nullptr;
    GameCtrl* logic = gameCtrl;
    const auto perDraw = [this, info](int (PlayerInfoCtrl::*get)(bool) const) -> Callback<int(bool)> {
        return {this, [info, get](bool draw1) { return info ? (info->*get)(draw1) : 0; }};
    };
    record->getGamePlayedTimes = perDraw(&PlayerInfoCtrl::GetGamePlayedTimes);
    record->getGameFailTimes = perDraw(&PlayerInfoCtrl::GetGameFailTimes);
    record->getGameWinTimes = perDraw(&PlayerInfoCtrl::GetGameWinTimes);
    record->getHighScore = perDraw(&PlayerInfoCtrl::GetHighScore);
    record->getBestTime = perDraw(&PlayerInfoCtrl::GetBestTime);
    record->getFewestSteps = perDraw(&PlayerInfoCtrl::GetFewestSteps);
    record->getLongestWinSteak = {this, [info] { return info ? info->GetLongestWinSteak() : 0; }};
    record->getUserLevel = {this, [info] { return info ? info->GetPlayerLevel() : 1; }};
    record->getNickName = {this, [logic] { return logic ? logic->GetUserNickName() : std::string(); }};
    record->getHeadID = {this, [logic] { return logic ? logic->GetUserHeadID() : 0; }};
    record->onClickHeadIcon = {this, &GameViewController::ShowEditPlayerInfoUI};
    ShowView(GameViewConfigEnum::PersonalCenterUI, std::move(record));
}

void GameViewController::ShowEditPlayerInfoUI() {
    auto record = std::make_shared<EditProfileUIData>();
    GameCtrl* logic = gameCtrl;
    record->getNickName = {this, [logic] { return logic ? logic->GetUserNickName() : std::string(); }};
    record->getCurrentHeadID = {this, [logic] { return logic ? logic->GetUserHeadID() : 0; }};
    record->onConfirm = {this, [logic](std::string name, int headId) {
                             if (logic) {
                                 logic->SetNickNameAndIcon(name, headId);
                             }
                         }};
    ShowView(GameViewConfigEnum::EditPlayerInfoUI, std::move(record));
}

} // namespace Velmora
