/*
 * Fills the records that the daily bonus and daily challenge windows work from, and carries out
 * the bonus claim. The windows act through callbacks stored in those records, so ads, coin
 * flights, aquarium checks and level starts come back to this controller. A bonus claim goes from
 * ClaimDailyReward to the bonus controller, and the rewards it returns go out as broadcasts
 * instead of direct calls into a window. Much of this depends on gameCtrl, which may be null: the
 * bonus dialog then gets a null bonus, a claim does nothing and the challenge record keeps its
 * callbacks unset.
 */
#include "aquarium/logic/AquariumController.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/DailyBonusCtrl.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "economy/views/DailyBonusDialog.h"
#include "economy/views/DailyChallengeUI.h"
#include "engine/core/Clock.h"
#include "home/views/CommonTipMgr.h"
#include "home/views/FlyItemType.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "services/logic/PlatformManager.h"
#include "tools/logic/BackDoorCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/controller/ShowUIController.h"
#include "ui/data/BallRewardDialogUIData.h"
#include "ui/data/DailyUIData.h"
#include "ui/data/GetUIData.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

// The status a rewarded video reports when it was watched to the end.
constexpr int kVideoWatched = 0;

} // namespace

DailyBonusDialogData GameViewController::MakeDailyBonusDialogData() {
    DailyBonusDialogData record;
    record.bonus = gameCtrl ? gameCtrl->DailyBonus() : nullptr;
    record.videoAvailable = [] { return PlatformManager::Instance().IsRewardAdReady(); };
    // The ad reports an int status while the dialog wants a yes or no: status 0 becomes
    // watched(true), and any other value, say 1, becomes watched(false). The dialog's callback is
    // copied into the inner lambda because the ad answers after this call may have returned.
    record.playVideo = {this, [this](Action<bool> watched) {
                            ShowRewardAdLoading(
                                "daily_bonus", [watched](int status) { watched(status == kVideoWatched); }, nullptr);
                        }};
    // The dialog passes multiples before finish, while FlyCoins takes it last, after the fly type,
    // so the arguments are reordered here. Keep that in mind when changing either signature, since
    // several of them are plain ints.
    record.flyCoins = {this, [this](Node* start, int amount, int multiples, Action<> finish) {
                           FlyCoins(start, nullptr, amount, std::move(finish), 0, FlyItemType::Fly_Coin, multiples);
                       }};
    record.flyDiamonds = {this, [this](Node* start, int amount) { FlyDiamond(start, nullptr, amount, nullptr, 0); }};
    // The aquarium is looked up on every call instead of being captured, so the answer follows the
    // current state. With no game controller or aquarium the answer is false, which means no room.
    record.canTakeFish = {this, [this](int fishId) {
                              const AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr;
                              return store && store->CanAddFishInAquarium(fishId, -1);
                          }};
    // A fish day's fish shows in the fish reward window; as it closes, a fish that had room drops into the live
    // aquarium.
    record.fishClaimed = {this, [this](int fishId, bool room) {
                              BallRewardDialogUIData fish;
                              fish.fishId = fishId;
                              fish.fromDailyBonus = true;
                              // Runs when the reward window closes, after this lambda has
                              // returned, so fishId and room are captured by value. Room is the
                              // answer given at claim time and is not asked again, because the
                              // aquarium may have changed by then.
                              fish.onCloseCallback = {this, [this, fishId, room] {
                                                          if (room) {
                                                              ClaimFishByDailyReward(fishId);
                                                          }
                                                      }};
                              ShowBallRewardDialog(fish);
                          }};
    record.isHaveFish = {this, [this](int fishId) {
                             const AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr;
                             return store && store->IsHaveFish(fishId);
                         }};
    return record;
}

void GameViewController::ShowDailyRewardUI() {
    Debugger::LogD("show daily reward");
    // The window opens even without gameCtrl; only the two log entries below depend on it.
    ShowView(GameViewConfigEnum::DailyBonusDialog, MakeDailyBonusDialogData());
    if (gameCtrl) {
        gameCtrl->LogController().LogNewbieStep(NewbieStep::guide_daily_reward_open);
        gameCtrl->LogController().OnRvActionInSpecialPos(RvAdsSpecialPos::daily_rewards, RvAdsAction::open);
    }
}

void GameViewController::ShowFishDetailUI(const std::shared_ptr<DailyRewardFishUIData>& record) {
    ShowView(GameViewConfigEnum::DailyRewardFishUI, record);
}

void GameViewController::ClaimDailyReward(bool byVideo) {
    DailyBonusCtrl* bonus = gameCtrl ? gameCtrl->DailyBonus() : nullptr;
    // A null bonus also covers a null gameCtrl, which is why the code below uses gameCtrl without
    // checking it again. The Both state means nothing is left to claim today, so a repeated tap
    // ends here.
    if (!bonus || bonus->TodayClaimState() == DailyBonusClaimProgress::Both) {
        return;
    }
    // A fish day grants its fish through the video kind of claim, and flies nothing.
    if (const DailyRewardConfig* today = bonus->TodayConfig(); today && today->FishID != 0) {
        // The returned rewards are dropped, and the early return also skips the ad and newbie step
        // entries below, so this method logs nothing on a fish day.
        bonus->ClaimToday(true);
        return;
    }
    if (PlayerPropertyCtrl* property = gameCtrl->PlayerProperty()) {
        // Must come before ClaimToday. Run afterwards, it would also clear any temporary balance
        // that the claim itself adds.
        property->CleanTempPropertyDic(CleanPropertyCacheType::normal);
    }
    GameLogController& log = gameCtrl->LogController();
    if (byVideo) {
        // The watch entry is logged before the claim and the reward entry after it, so the log
        // keeps the order in which things happened.
        log.OnRvActionInSpecialPos(RvAdsSpecialPos::daily_rewards, RvAdsAction::watch);
        FlyDailyRewardItem(bonus->ClaimToday(true));
        log.OnRvActionInSpecialPos(RvAdsSpecialPos::daily_rewards, RvAdsAction::reward);
    } else {
        FlyDailyRewardItem(bonus->ClaimToday(false));
    }
    log.LogNewbieStep(NewbieStep::guide_daily_reward_claim);
}

void GameViewController::FlyDailyRewardItem(const std::map<int, CommonRewardItemData>& rewards) {
    // Only coins and diamonds have a flight. With 200 coins and one item of another id, a single
    // ui_daily_reward_fly_coin goes out with 200 and the other item is passed over without a
    // broadcast; an empty map sends nothing.
    for (const auto& [id, reward] : rewards) {
        if (id == ItemHelper::Diamond) {
            UIUtil::Broadcast("ui_daily_reward_fly_diamond", reward.Count);
        } else if (id == ItemHelper::Coin) {
            UIUtil::Broadcast("ui_daily_reward_fly_coin", reward.Count);
        }
    }
}

DailyChallengeUIData GameViewController::MakeDailyChallengeUIData() {
    DailyChallengeUIData record = Records().GetDailyChallengeUIData();
    // Without a daily challenge the record goes back as Records() made it, with none of the
    // callbacks below assigned.
    if (!gameCtrl || !gameCtrl->DailyChallenge()) {
        return record;
    }
    record.ShowDailyChallengeMonthTip = {this, &GameViewController::ShowDailyChallengeMonthTip};
    record.ShowDailyChallengeQuestionTip = {this, &GameViewController::ShowDailyChallengeQuestionTip};
    record.flyCoinAnim = {
        this, [this](Node* start, int amount, Action<> finish) { FlyCoins(start, amount, std::move(finish)); }};
    record.flyCrownAnim = {this, [this](Node* start, Node* end, std::string sprite, Action<> finish) {
                               FlyCrown(start, end, sprite, std::move(finish));
                           }};
    record.showShopUI = {this, [this] { ShowShopUI(); }};
    record.showSettingUI = {this, &GameViewController::ShowSettingUI};
    record.ShowCommonTipByType = {
        this, [this](CommonTipType type, std::string text, Vec2 at, float seconds, Action<> opened, Action<> closed) {
            ShowCommonTipByType(type, text, at, seconds, std::move(opened), std::move(closed));
        }};
    record.HideCommonTip = {this, &GameViewController::HideCommonTip};
    record.PlayDailyChallengeLevel = {this, [this](const DailyChallengeDayData& day) { StartDailyChallenge(day); }};
    // ShowUI() is asked at the moment of the call and may return null, in which case locking does
    // nothing. Unlocking below follows the same rule, so neither holds on to a navigation
    // controller that has gone.
    record.LockNavigationBtn = {this, [] {
                                    if (ShowUIController* ui = ShowUI()) {
                                        ui->LockNavigationViewsButton();
                                    }
                                }};
    record.UnlockNavigationBtn = {this, [] {
                                      if (ShowUIController* ui = ShowUI()) {
                                          ui->UnlockNavigationViewButton();
                                      }
                                  }};
    // Read on each call, so a switch flipped in the back door takes effect while the window is
    // open. Any missing link in the chain gives false.
    record.IsRapidPass = {
        this, [this] { return gameCtrl && gameCtrl->BackDoor() && gameCtrl->BackDoor()->GetIsDCRapidPass(); }};
    return record;
}

void GameViewController::ShowDailyChallengeUI() {
    ShowView(GameViewConfigEnum::DailyChallengeUI, MakeDailyChallengeUIData());
}

} // namespace Velmora
