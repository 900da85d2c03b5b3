/*
 * Opens the mini-game race's windows: the publicity window, whose OK button closes it and leads on
 * to the main window, and the main window itself, which is shown without a record.
 */
#include "events/logic/MiniGameRaceCtrl.h"
#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/MiniGameRaceUIData.h"
#include "ui/window/TvUIMgr.h"

namespace Velmora {

void GameViewController::ShowMiniGameRaceEnableUI() {
    MiniGameRaceEnableUIData record;
    record.gameCtrl = gameCtrl;
    record.isShowCloseBtn = true;
    record.isFirstEnable = true;
    record.OkBtnAction = {this, [this] {
                              // Closed before the main window is opened, so that the publicity
                              // window does not stay behind it.
                              TvUIMgr::Instance()->Close(GameViewConfigEnum::FishRacePublicity);
                              ShowMiniGameRaceMainUI();
                          }};
    record.CloseBtnAction = {this, [] {}};
    ShowView(GameViewConfigEnum::FishRacePublicity, record);
}

void GameViewController::ShowMiniGameRaceMainUI() {
    ShowView(GameViewConfigEnum::FishRaceMain);
}

} // namespace Velmora
