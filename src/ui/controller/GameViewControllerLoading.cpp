#include <fmt/format.h>

#include "engine/scene/Routine.h"
#include "framework/VelmoraEntry.h"
#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/StartupUIData.h"

namespace Velmora {

void GameViewController::ShowLaunchLoading() {
    LoadingUIData record;
    record.AfterInitNecessary = [] {};
    record.ShowTermsNotices = {this, [this](Action<> next) { ShowTermsNoticeUI(std::move(next)); }};
    record.ReadyStartGame = {this, [this](Action<int, int> progress) { StartLoadData(std::move(progress)); }};
    if (IEventManager* events = VelmoraEntry::GetModule<IEventManager>()) {
        events->Bus().Broadcast("progress_loading", record);
    }
}

Routine GameViewController::InitData(LoadProgress progress) {
    // The second wave reports from 50 to 100; until its steps are wired here it counts through in a few frames.
    for (int value = 60; value <= 100; value += 10) {
        co_await NextFrame();
        if (progress) {
            progress(value, 100);
        }
    }
    if (GameCtrl* game = GameCtrl::Instance()) {
        game->GetUserSystemSettingsCtrl();
    }
}

} // namespace Velmora
