#include "economy/views/DailyBonusDialog.h"
#include "home/views/FlyItemType.h"
#include "play/GameCtrl.h"
#include "services/logic/PlatformManager.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {

namespace {

// The status a rewarded video reports when it was watched to the end.
constexpr int kVideoWatched = 0;

} // namespace

DailyBonusDialogData GameViewController::MakeDailyBonusDialogData() {
    DailyBonusDialogData record;
    record.bonus = gameCtrl ? gameCtrl->DailyBonus() : nullptr;
    record.videoAvailable = [] { return PlatformManager::Instance().IsRewardAdReady(); };
    record.playVideo = {this, [this](Action<bool> watched) {
                            ShowRewardAdLoading(
                                "daily_bonus", [watched](int status) { watched(status == kVideoWatched); }, nullptr);
                        }};
    record.flyCoins = {this, [this](Node* start, int amount, int multiples, Action<> finish) {
                           FlyCoins(start, nullptr, amount, std::move(finish), 0, FlyItemType::Fly_Coin, multiples);
                       }};
    record.flyDiamonds = {this, [this](Node* start, int amount) { FlyDiamond(start, nullptr, amount, nullptr, 0); }};
    return record;
}

void GameViewController::ShowDailyRewardUI() {
    ShowView(GameViewConfigEnum::DailyBonusDialog, MakeDailyBonusDialogData());
}

} // namespace Velmora
