#include "aquarium/logic/AquariumController.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/DailyBonusCtrl.h"
#include "economy/views/DailyBonusDialog.h"
#include "economy/views/DailyChallengeUI.h"
#include "engine/core/Clock.h"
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
    record.isHaveFish = {this, [this](int fishId) {
                             const AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr;
                             return store && store->IsHaveFish(fishId);
                         }};
    return record;
}

void GameViewController::ShowDailyRewardUI() {
    ShowView(GameViewConfigEnum::DailyBonusDialog, MakeDailyBonusDialogData());
}

bool GameViewController::TryAutoShowDailyRewardUI() {
    DailyBonusCtrl* bonus = gameCtrl ? gameCtrl->DailyBonus() : nullptr;
    if (!bonus || !bonus->FeatureUnlocked() || !bonus->CanClaimToday()) {
        return false;
    }
    const DateTime today = Clock::LocalNow();
    const int day = today.Year() * 1000 + today.DayOfYear();
    if (dailyBonusAutoShownDay == day) {
        return false;
    }
    dailyBonusAutoShownDay = day;
    ShowDailyRewardUI();
    return true;
}

DailyChallengeUIData GameViewController::MakeDailyChallengeUIData() {
    DailyChallengeUIData record;
    DailyChallengeCtrl* calendar = gameCtrl ? gameCtrl->DailyChallenge() : nullptr;
    if (!calendar) {
        return record;
    }
    record.currentDay = calendar->GetCurrentDay();
    record.GetMonthData = [calendar](int year, int month) { return calendar->GetMonthData(year, month); };
    record.GetPerMonthData = [calendar](const DailyChallengeMonthData& month) {
        return calendar->GetPerMonthData(month);
    };
    record.GetNextMonthData = [calendar](const DailyChallengeMonthData& month) {
        return calendar->GetNextMonthData(month);
    };
    record.RefreshAndSaveViewDisplayDayData = [calendar](DailyChallengeDayData* day) {
        calendar->RefreshAndSaveViewDisplayDayData(day);
    };
    record.PlayDailyChallengeLevel = {this, [this](const DailyChallengeDayData& day) { StartDailyChallenge(day); }};
    record.flyCrownAnim = {this, [this](Node* start, Node* end, std::string sprite, Action<> finish) {
                               FlyCrown(start, end, sprite, std::move(finish));
                           }};
    record.ShowDailyChallengeQuestionTip = {this, [this] {
                                                const TextConfigManager& texts = TextConfigManager::Instance();
                                                ShowMessageUIWithSingleOption(
                                                    texts.GetText("Message_DailyChallengeQuestionTip_Title"),
                                                    texts.GetText("Message_DailyChallengeQuestionTip_Content"), true,
                                                    texts.GetText("Message_OK_Button"), nullptr);
                                            }};
    record.IsTodayFirstEnter = [calendar] { return calendar->IsTodayFirstEnter(); };
    record.EnterDailyChallenge = [calendar] { calendar->EnterDailyChallenge(); };
    return record;
}

void GameViewController::ShowDailyChallengeUI() {
    ShowView(GameViewConfigEnum::DailyChallengeUI, MakeDailyChallengeUIData());
}

} // namespace Velmora
