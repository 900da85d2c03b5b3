// The profile's openers: the high-score board.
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

} // namespace Velmora
