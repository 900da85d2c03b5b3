// The profile's openers: the high-score board, the personal centre and the profile editor.
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/GetUIData.h"
#include "ui/data/ProfileUIData.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {

// Opens the board after a wait of 0.2 seconds. The record is built inside the delayed call, so
// gameCtrl is read when the wait is over and not when the player taps.
void GameViewController::ShowHighScoreRankUI() {
    TimeUpdateMgr::Instance().AddWaitSecondToPlay(
        0.2f, {this, [this] {
                   auto record = std::make_shared<HighScoreUIData>();
                   PlayerInfoCtrl* info = gameCtrl ? gameCtrl->PlayerInfo() : nullptr;
                   // The pointer found at opening is kept for later calls; without a player info
                   // controller the board gets an empty list.
                   record->GetHighScoreRank = {this, [info](bool draw1) {
                                                   return info ? info->GetHighScoreRank(draw1)
                                                               : std::vector<HighScoreRankData>{};
                                               }};
                   ShowView(GameViewConfigEnum::HighScoreUI, std::move(record));
               }});
}

void GameViewController::ShowPersonalCenter() {
    auto record = std::make_shared<PersonalUIData>(Records().GetPersonalUIData());
    record->onClickHeadIcon = {this, &GameViewController::ShowEditPlayerInfoUI};
    ShowView(GameViewConfigEnum::PersonalCenterUI, std::move(record));
}

// Shows the editor with callbacks that share the game controller as it is at opening. Without one
// the name reads as empty and the head as 0, and confirming changes nothing. Name and head are
// written together in one call, so neither can be stored without the other from here.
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
