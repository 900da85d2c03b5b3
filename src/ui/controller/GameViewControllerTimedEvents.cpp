// The timed events' openers: the piggy window's record, the claim window of a broken bank, the daily wheel and the
// season pass.
#include "events/logic/MiniGamePigCtrl.h"
#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/ClaimUIData.h"
#include "ui/data/MiniGamePigUIData.h"

namespace Velmora {

// Takes the coin counts as they are at the call, so an open window does not follow later changes
// through this record. Without game logic or a pig controller, both counts keep the record's
// defaults.
MiniGamePigUIData GameViewController::GetMiniGamePigUIData() {
    MiniGamePigUIData record;
    record.isAuto = true;
    if (MiniGamePigCtrl* pig = gameCtrl ? gameCtrl->GetPigCtrl() : nullptr) {
        record.coin = pig->GetCoinCount(false);
        record.coinCache = pig->GetCoinCountOnlyInCache();
    }
    record.isMax = false;
    return record;
}

void GameViewController::ShowMiniGamePigUI(const MiniGamePigUIData& record) {
    if (MiniGamePigCtrl* pig = gameCtrl ? gameCtrl->GetPigCtrl() : nullptr) {
        // The pig controller is told before the window is requested, so its own handling of the
        // opening comes first. Without that controller the window still opens.
        pig->OnActivityUIOpen();
    }
    ShowView(GameViewConfigEnum::MiniGamePigUI, record);
}

void GameViewController::ShowPigClaimUI(ItemGotSourceType source, const std::vector<CommonRewardItemData>& rewards,
                                        Action<> claim) {
    // Only claim is moved into the record; rewards is needed again by the log call that follows.
    ShowView(GameViewConfigEnum::MiniGamePigRewardUI, MakeClaimUIData(source, rewards, std::move(claim)));
    ClaimUIOpenLog(source, rewards);
}

void GameViewController::ShowDailyWheel(Action<> onClose) {
    // The closing callback itself is the window's data, with no record around it.
    ShowView(GameViewConfigEnum::DailyWheelDialog, std::move(onClose));
}

void GameViewController::ShowPassDialog() {
    // This window's data is a bare bool, likewise without a record.
    ShowView(GameViewConfigEnum::PassDialog, false);
}

} // namespace Velmora
