/*
 * Broadcasts a record of callbacks on the event bus, so that a listener for progress_loading can
 * lead startup back through this controller: the follow-up to initialisation, the terms notices
 * and the loading of the data.
 */
#include "framework/VelmoraEntry.h"
#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/StartupUIData.h"

namespace Velmora {

void GameViewController::ShowLaunchLoading() {
    LoadingUIData record;
    record.AfterInitNecessary = {this, [this] {
                                     // Tested when the callback runs, not when the record is
                                     // built, so gameCtrl may still be null at the broadcast.
                                     if (gameCtrl) {
                                         gameCtrl->AfterInitNecessary();
                                     }
                                 }};
    record.ShowTermsNotices = {this, [this](Action<> next) { ShowTermsNoticeUI(std::move(next)); }};
    record.ReadyStartGame = {this, [this](Action<int, int> progress) { StartLoadData(std::move(progress)); }};
    if (IEventManager* events = VelmoraEntry::GetModule<IEventManager>()) {
        events->Bus().Broadcast("progress_loading", record);
    }
}

} // namespace Velmora
