/*
 * Runs the daily wheel's windows and its button on home. The wheel window takes a snapshot from
 * TurnTableCtrl at opening and offers a free or a video spin from it. Once a wedge is picked, the
 * spin is booked, paid and saved at once, while WheelController merely turns the wheel towards the
 * result. When the turn ends, the reward window opens with the won row and a callback that closes
 * the wheel, which it calls after the coins have flown. The home button takes a fresh snapshot and
 * the ad state at each refresh.
 */
#include "events/views/DailyWheelUI.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "data/config/SoundConfigManager.h"
#include "data/save/SaveLoadMgr.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "framework/VelmoraEntry.h"
#include "play/GameCtrl.h"
#include "services/logic/AdTypes.h"
#include "services/logic/EventAnalyticsManager.h"
#include "services/logic/GameLogController.h"
#include "ui/ViewNodes.h"
#include "ui/controller/GameViewController.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIUtil.h"
#include "utils/ToolMath.h"
#include "utils/scene/EngineExtensions.h"

namespace Velmora {

namespace {

void Play(SoundConfigEnum sound) {
    SoundConfigManager::Instance().PlayAudio(sound);
}

TurnTableCtrl* Wheel() {
    GameCtrl* game = GameCtrl::Instance();
    return game ? game->LuckWheelCtrl() : nullptr;
}

// The logic root while it has an ad controller, as the windows ask it for ads.
GameCtrl* AdLogic() {
    return GameViewController::Instance().AdLogic();
}

void LogWheel(const std::string& parameter) {
    if (GameCtrl* game = GameCtrl::Instance()) {
        game->LogController().Sink().LogEvent(GameLogEvents::DailyWheel, Json{{parameter, ""}});
    }
}

} // namespace

// ---- A wedge ----

void DailyWheelItemUI::Init(const LuckyWheelConfig& row) {
    if (row.Reward_ID == 0) {
        return;
    }
    config = row;
    // Ids count from 1 and icons from 0, so row 3 shows icons[2]. ChangeReward leaves index alone,
    // which is why a promoted wedge keeps its first picture.
    index = row.Reward_ID - 1;
    RefreshUI();
}

void DailyWheelItemUI::RefreshUI() {
    for (size_t i = 0; i < icons.size(); ++i) {
        if (icons[i]) {
            icons[i]->GetNode().SetActive(static_cast<int>(i) == index);
        }
    }
    if (num) {
        num->SetText(std::to_string(config.Reward_ItemNum));
    }
}

float DailyWheelItemUI::ChangeReward(const LuckyWheelConfig& row) {
    if (row.Reward_ID == 0) {
        return 0;
    }
    config = row;
    Show(ChangeFX, true);
    // The old amount stays until the glow ends; the returned 0.5 lets the caller wait just as
    // long.
    Routines::After(*this, 0.5f, {this, [this] {
                                      RefreshUI();
                                      Show(ChangeFX, false);
                                  }});
    return 0.5f;
}

float DailyWheelItemUI::PlayReward() {
    if (index >= 0 && index < static_cast<int>(icons.size()) && icons[index]) {
        icons[index]->Play("DailyWheelItem");
    }
    return 1.5f;
}

// ---- The wheel ----

void DailyWheelDialogUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    closeAction = nullptr;
    if (const auto* action = std::any_cast<Action<>>(&data)) {
        closeAction = *action;
    }
    LuckWheelCtrl = Wheel();
    UIData = LuckWheelCtrl ? LuckWheelCtrl->GetDailyWheelDialogUIData() : DailyWheelDialogUIData{};
    // Fixed for the whole opening: it stays true after the free spin is spent, and the reward
    // window and the back key both go by it.
    isFree = UIData.feelSpinCount > 0;
    WedgeIndex = -1;
    spinning = false;
    wheelController = std::make_unique<WheelController>();
    wheelController->beginSpinHandler = {this, &DailyWheelDialogUI::BeginSpin};
    wheelController->endSpinHandler = {this, &DailyWheelDialogUI::EndSpin};
    wheelController->statusSpinHandler = {this, [](WheelState) {}};
    wheelController->accTime = 1.1f;
    wheelController->SetAccelate(-20, 2000);
    wheelController->SetDeceTurnNum(2);
    wheelController->uniformTime = 1;
    wheelController->isBackBounce = false;
    // Sets the wedge angle that SetInitRotation multiplies, so this has to come before BeforeOpen
    // turns the wheel.
    wheelController->SetData(static_cast<int>(items.size()), Roate.Get());
}

void DailyWheelDialogUI::BeforeOpen() {
    LogWheel(isFree ? "ClickFreeEntrance" : "ClickRVEntrance");
    // The wedges ride on the wheel; it opens resting on wedge 5.
    if (wheelController) {
        wheelController->SetInitRotation(5);
    }
    lastTickAngle = WheelRotation();
    if (dialogAni) {
        dialogAni->Play("Idle");
    }
    Show(redDot, isFree);
    if (redDotText) {
        redDotText->SetText(std::to_string(UIData.feelSpinCount));
    }
    // Three cases: a free spin shows the spin button alone; without one the close button shows,
    // joined by the video button while video spins remain.
    EngineExtensions::SetActive(spinBtn, isFree);
    EngineExtensions::SetActive(videoBtn, !isFree && UIData.rvSpineCount > 0);
    EngineExtensions::SetActive(closeBtn, !isFree);
    for (size_t k = 0; k < items.size() && k < UIData.rewards.size(); ++k) {
        if (items[k]) {
            items[k]->Init(UIData.rewards[k]);
        }
    }
    Show(CollectFX, false);
    // The mask goes up here and comes down in OpenSpinArea, after OpeningEnd has had its chance to
    // change the rewards a spin is picked and paid from.
    Show(inputMask, true);
    if (wheelAni) {
        wheelAni->Play("Nomal");
    }
    DelayCall(1.333f, {this, &DailyWheelDialogUI::OpeningEnd});
}

void DailyWheelDialogUI::OpeningEnd() {
    if (!UIData.isCanChange || !LuckWheelCtrl) {
        OpenSpinArea();
        return;
    }
    Play(SoundConfigEnum::au_DailyWheelLeveUp);
    // Read before PromoteWedge, which gets UIData by reference and may change the index.
    const int at = UIData.nextChangeIndex;
    float delay = 0;
    if (LuckWheelCtrl->PromoteWedge(UIData) && at >= 0 && at < static_cast<int>(items.size()) && items[at]) {
        delay = items[at]->ChangeReward(UIData.rewards[at]);
    }
    DelayCall(delay, {this, &DailyWheelDialogUI::OpenSpinArea});
}

void DailyWheelDialogUI::OpenSpinArea() {
    Show(inputMask, false);
    if (SpinAni) {
        SpinAni->Play("Open");
    }
}

float DailyWheelDialogUI::WheelRotation() const {
    return Roate ? Roate->Rotation() : 0;
}

void DailyWheelDialogUI::FreeSpin() {
    if (spinning || GetCurrentButtonLockState()) {
        return;
    }
    Play(SoundConfigEnum::au_common_click);
    LogWheel("ClickFreeSpin");
    // The buttons go only with a spin that really starts: a wheel that cannot spin keeps its spin button, since
    // the close stays hidden while a free spin is owed.
    if (!Spin()) {
        return;
    }
    Show(redDot, false);
    EngineExtensions::SetActive(spinBtn, false);
    // The snapshot is lowered first because the logic is handed the whole of it. PayWedge comes
    // last, so that its save follows both the used spin and the reward.
    --UIData.feelSpinCount;
    if (LuckWheelCtrl) {
        LuckWheelCtrl->FreeSpin(UIData);
    }
    PayWedge(false);
}

void DailyWheelDialogUI::RVSpine() {
    if (spinning || GetCurrentButtonLockState()) {
        return;
    }
    Play(SoundConfigEnum::au_common_click);
    LogWheel("ClickRVSpin");
    GameCtrl* ads = AdLogic();
    if (!ads || !ads->IsRewardVideoAvailable()) {
        return;
    }
    GameViewController::Instance().ShowRewardVideoAd(RVAdsSourceType::daily_wheel,
                                                     {this, [this](RewardVideoStatus status) {
                                                          // No spin is used up before the video succeeds. The
                                                          // spinning flag is tested again since the answer may
                                                          // arrive long after the click.
                                                          if (status != RewardVideoStatus::Successful || spinning) {
                                                              return;
                                                          }
                                                          if (!Spin()) {
                                                              return;
                                                          }
                                                          Show(redDot, false);
                                                          EngineExtensions::SetActive(closeBtn, false);
                                                          EngineExtensions::SetActive(videoBtn, false);
                                                          if (LuckWheelCtrl) {
                                                              LuckWheelCtrl->VRSpin();
                                                          }
                                                          --UIData.rvSpineCount;
                                                          PayWedge(true);
                                                      }});
}

bool DailyWheelDialogUI::Spin() {
    WedgeIndex = LuckWheelCtrl ? LuckWheelCtrl->PickWedge(UIData) : -1;
    // PickWedge answers -1 when the weights do not cover the wedges. WedgeIndex is put back to -1
    // here as well, since a value from 0 up tells DoAndroidBack that a spin is under way or won.
    if (WedgeIndex < 0 || !wheelController) {
        WedgeIndex = -1;
        return false;
    }
    // Set before StartSpin, which calls BeginSpin at once; OnUpdate steps the wheel only while
    // this is true.
    spinning = true;
    wheelController->SetTargetIndex(WedgeIndex);
    wheelController->StartSpin(false);
    return true;
}

void DailyWheelDialogUI::PayWedge(bool fromVideo) {
    // The picked wedge's reward is paid, as temporary coins, with the spin that won it, and both are written at
    // once: a run killed while the wheel turns or the reward shows loses neither. The reward window's flight
    // commits the coins; a run that never gets there commits them at its next start.
    if (LuckWheelCtrl && WedgeIndex >= 0 && WedgeIndex < static_cast<int>(UIData.rewards.size())) {
        LuckWheelCtrl->GrantReward(UIData.rewards[WedgeIndex], fromVideo);
    }
    if (SaveLoadMgr::HasInstance()) {
        SaveLoadMgr::Instance().HighPrioritySave();
    }
}

void DailyWheelDialogUI::OnUpdate() {
    if (!spinning || !wheelController) {
        return;
    }
    // The last Step calls EndSpin, which clears the spinning flag; Tick still runs once after it.
    wheelController->Step(Time::Delta());
    Tick();
}

void DailyWheelDialogUI::Tick() {
    // The pointer flicks, with a click, each time a wedge's edge passes under it.
    const float each = items.empty() ? 45.f : 360.f / items.size();
    const float now = WheelRotation();
    // Half a wedge is added so that the count changes midway between two rests: with 45 degrees,
    // 20 gives 0.94 and 25 gives 1.06, either side of the edge at 22.5. A frame that crosses
    // several edges clicks once.
    const auto edge = [each](float z) { return ToolMath::GetIntToFloor((z + each / 2) / each); };
    if (edge(now) != edge(lastTickAngle)) {
        Play(SoundConfigEnum::au_common_check);
        if (pointerAni) {
            pointerAni->Play("Tick");
        }
    }
    lastTickAngle = now;
}

void DailyWheelDialogUI::BeginSpin() {
    Play(SoundConfigEnum::au_DailyWheelRun);
    if (wheelAni) {
        wheelAni->Play("Turn");
    }
}

void DailyWheelDialogUI::EndSpin() {
    spinning = false;
    if (wheelAni) {
        wheelAni->Play("Nomal");
    }
    Show(CollectFX, true);
    if (WedgeIndex >= 0 && WedgeIndex < static_cast<int>(items.size()) && items[WedgeIndex]) {
        items[WedgeIndex]->PlayReward();
    }
    // As long as the 1.5 seconds PlayReward reports; the two have to change together.
    DelayCall(1.5f, {this, &DailyWheelDialogUI::Collect});
}

void DailyWheelDialogUI::Collect() {
    // A wheel that is being closed by something else (a soft restart, a window that closes the others) shows no
    // reward window over what comes next: the spin paid its coins, and the next start commits them.
    if (!IsActive()) {
        return;
    }
    DailyWheelRewardDialogData reward;
    if (WedgeIndex >= 0 && WedgeIndex < static_cast<int>(UIData.rewards.size())) {
        reward.conf = UIData.rewards[WedgeIndex];
    }
    reward.isFree = isFree;
    // By now all three buttons of the wheel are hidden, so this callback is what closes it.
    reward.closeAction = {this, &DailyWheelDialogUI::Close};
    TvUIMgr::Instance()->ShowView(GameViewConfigEnum::DailyWheelRewardDialog, reward);
}

void DailyWheelDialogUI::ClickClose() {
    if (spinning || GetCurrentButtonLockState()) {
        return;
    }
    Play(SoundConfigEnum::au_common_click);
    Close();
}

void DailyWheelDialogUI::DoAndroidBack() {
    // The back key is the close button, and only where that shows: not while a free spin waits, nor from the spin
    // until its reward window closes the wheel.
    if (isFree || spinning || WedgeIndex >= 0 || !TvUiMgrData() || !TvUiMgrData()->canResponseToAndroidBack) {
        return;
    }
    ClickClose();
}

void DailyWheelDialogUI::Close() {
    // Locked first, so that a second click cannot start another close during the 0.6 seconds. The
    // callback given at opening runs just before the view goes.
    LockAllButton();
    if (dialogAni) {
        dialogAni->Play("Close");
    }
    DelayCall(0.6f, {this, [this] {
                         if (closeAction) {
                             closeAction();
                         }
                         CloseView();
                     }});
}

void DailyWheelDialogUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    for (const Handle<Button>& button : {closeBtn, spinBtn, videoBtn}) {
        Interactable(button, false);
    }
}

void DailyWheelDialogUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    for (const Handle<Button>& button : {closeBtn, spinBtn, videoBtn}) {
        Interactable(button, true);
    }
}

// ---- The reward ----

void DailyWheelRewardDialogUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    if (const auto* record = std::any_cast<DailyWheelRewardDialogData>(&data)) {
        // The parameter hides the member of the same name, hence this->data. Other input clears
        // it, so an earlier reward cannot show again.
        this->data = *record;
    } else {
        this->data = {};
    }
    isClick = false;
}

void DailyWheelRewardDialogUI::BeforeOpen() {
    Play(SoundConfigEnum::au_DailyWheelResult);
    if (Coins) {
        Coins->GetNode().SetActive(true);
        if (data.conf.Reward_ID > 0) {
            // The picture follows the won row, not the wedge: row 3 asks for "wheel/coins_3" even
            // where a promoted wedge still shows a lower rung. A row with id 0 leaves the picture
            // as it is.
            UIUtil::SetSpriteByKey(Coins.Get(), "wheel/coins_" + std::to_string(data.conf.Reward_ID));
        }
    }
    if (CardFace) {
        CardFace->GetNode().SetActive(false);
    }
    if (amount) {
        amount->SetText("+" + std::to_string(data.conf.Reward_ItemNum));
    }
}

void DailyWheelRewardDialogUI::Collect() {
    Play(SoundConfigEnum::au_common_click);
    if (isClick || GetCurrentButtonLockState()) {
        return;
    }
    // Stays set until the next opening: the reward flies once, and UnLockAllButton reads the flag
    // to keep the button off.
    isClick = true;
    LockAllButton();
    GameCtrl* ads = AdLogic();
    if (data.isFree && ads && ads->IsInterstitialAdAvailable() &&
        ads->IsLogicCanPlayInterstitialAd(InterstitialAdsSourceType::DailyWheelComplete)) {
        // Whatever status the interstitial answers with, the coins still fly. The return below
        // keeps CollectReward from also running at once, beside the ad.
        GameViewController::Instance().ShowInterstitialAds(InterstitialAdsSourceType::DailyWheelComplete,
                                                           {this, [this](InterstitialStatus) { CollectReward(); }});
        return;
    }
    CollectReward();
}

void DailyWheelRewardDialogUI::CollectReward() {
    // The spin paid the coins as temporary; their landing commits them.
    GameViewController::Instance().FlyCoins(Coins ? &Coins->GetNode() : &GetNode(), data.conf.Reward_ItemNum,
                                            {this, &DailyWheelRewardDialogUI::CloseUI});
}

void DailyWheelRewardDialogUI::CloseUI() {
    if (data.closeAction) {
        data.closeAction();
    }
    // The wheel's Close waits 0.6 seconds, so this window goes about 0.1 seconds before it.
    DelayCall(0.5f, {this, [this] { CloseView(); }});
}

void DailyWheelRewardDialogUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    Interactable(collectBtn, false);
}

void DailyWheelRewardDialogUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    Interactable(collectBtn, !isClick);
}

// ---- The entrance ----

void DailyWheelEntranceUI::Init(Action<> action) {
    if (iconBtn && action) {
        // Both the listeners and the button's own action are dropped first, so a click runs this
        // one callback even after repeated calls to Init.
        iconBtn->RemoveAllListeners();
        iconBtn->action.clear();
        iconBtn->AddListener(std::move(action));
    }
    // Init may run again; the flag keeps it to one subscription, which OnDestroy has to end, as
    // the bus was given a raw pointer to this component.
    if (EventBus* bus = Bus(); bus && !subscribed) {
        bus->Subscribe(this);
        subscribed = true;
    }
    RefreshData();
}

void DailyWheelEntranceUI::OnDestroy() {
    if (EventBus* bus = Bus(); bus && subscribed) {
        bus->Unsubscribe(this);
        subscribed = false;
    }
}

std::vector<std::string> DailyWheelEntranceUI::ListEventInterests() {
    return {"ui_wheel_flush_retain_times", "ads_rv_ready_changed", "ads_iv_ready_changed"};
}

void DailyWheelEntranceUI::HandleEvent(EventData&) {
    RefreshData();
}

void DailyWheelEntranceUI::SetButtonState(bool state) {
    Interactable(iconBtn, state);
}

void DailyWheelEntranceUI::RefreshData() {
    TurnTableCtrl* wheel = Wheel();
    if (!wheel) {
        GetNode().SetActive(false);
        return;
    }
    const DailyWheelDialogUIData snapshot = wheel->GetDailyWheelDialogUIData();
    GameCtrl* ads = AdLogic();
    const bool iv = ads && ads->IsInterstitialAdAvailable();
    const bool rv = ads && ads->IsRewardVideoAvailable();
    Show(redDot, snapshot.feelSpinCount > 0);
    if (redDotText) {
        redDotText->SetText(std::to_string(snapshot.feelSpinCount));
    }
    // A free spin counts only while an interstitial is ready, a video spin only when no free one
    // is left and a video is ready. With 1 free spin and no interstitial the button hides, even if
    // video spins remain.
    const bool visible = snapshot.isUnlocked && ((snapshot.feelSpinCount > 0 && iv) ||
                                                 (snapshot.feelSpinCount <= 0 && snapshot.rvSpineCount > 0 && rv));
    GetNode().SetActive(visible);
    if (visible && isShowTips) {
        // The request outlasts refreshes that hide the button and is used up by the first visible
        // one, whether or not a wedge waits for promotion.
        isShowTips = false;
        if (snapshot.isCanChange && Tips) {
            Tips->SetActive(true);
            Tips->SetScale(0);
            // The node is a parameter rather than a capture: the coroutine keeps its own copy,
            // while captures would die with the temporary lambda when this statement ends. The
            // scale eases out in 30 steps over about 0.5 seconds (step 15 gives 0.75), then the
            // tip stays for 3 seconds.
            Routines::Start(*this, [](Node* tips) -> Routine {
                for (int i = 1; i <= 30; ++i) {
                    const float t = i / 30.f;
                    tips->SetScale(1 - (1 - t) * (1 - t));
                    co_await Seconds(0.5f / 30);
                }
                co_await Seconds(3);
                tips->SetActive(false);
            }(Tips.Get()));
        }
    }
}

VELMORA_COMPONENT(DailyWheelItemUI);
VELMORA_COMPONENT(DailyWheelDialogUI);
VELMORA_COMPONENT(DailyWheelRewardDialogUI);
VELMORA_COMPONENT(DailyWheelEntranceUI);

} // namespace Velmora
