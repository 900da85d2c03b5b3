/*
 * Drives an arrow that swings until the start button freezes it, then turns the sector under it
 * into a reward through a video. Opening fills the labels and restarts the swing; each update
 * moves the arrow while the state is start. The tap fixes the sector, locks the buttons and
 * schedules the video, whose statuses come back one by one to unlock, pay or close. Payment
 * happens at the successful status, so the claim button only closes. Closing cancels the scheduled
 * video and returns the pooled effect before telling the record.
 */
#include "services/views/MultiTimesRewardRvInLevelUI.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "assets/pool/AASceneObjectPool.h"
#include "data/config/CommonConst.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "services/logic/MultiTimesRvInLevelController.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

/// The glow put over the multiplier the arrow stopped on.
constexpr std::string_view kNumberEffect = "sparkle_burst";

} // namespace

// ---- The arrow ----

void RouletteSwing::Reset(float newFullSpeed, float newMiniAngle, float newBeginSlowAngle) {
    // The braking rate follows from v² = 2as. With a full speed of 120, a miniAngle of 10 and a
    // beginSlowAngle of 40, the slow zone is 30 degrees and the rate 120 * 120 / 60 = 240, which
    // stops the arrow in half a second.
    fullSpeed = newFullSpeed;
    miniAngle = newMiniAngle;
    beginSlowAngle = newBeginSlowAngle;
    const float slowZone = beginSlowAngle - miniAngle;
    // A zone without width gives 0 here instead of a division by zero.
    acceleration = slowZone > 0 ? fullSpeed * fullSpeed / (2 * slowZone) : 0;
    // Negative speed turns clockwise, so the swing sets out towards the right end.
    speed = -fullSpeed;
}

float RouletteSwing::Step(float angle, float dt) {
    // The circle is split at 270: angles from 180 to 270 count as past the left end, those above
    // 270 as past the right one. An arrow that slipped below 0 to 358 is thus still handled at the
    // right.
    const float a = Repeat(angle, 360);
    float v = speed;
    // Past a turning point and still moving outwards, the arrow loses its speed at once, so the
    // push below already sends it back in this step. With a miniAngle of 10, this holds at 172
    // with a positive speed, but not with a negative one.
    if ((a <= 270 && a >= 180 - miniAngle && v > 0) || ((a <= miniAngle || a > 270) && v < 0)) {
        v = 0;
    }
    if (a >= 180 - beginSlowAngle && a <= 270) {
        // The push points to the middle whichever way the arrow moves, so the same line brakes it
        // on the way in and speeds it up on the way out.
        v -= acceleration * dt;
    } else if (a > 270 || a <= beginSlowAngle) {
        v += acceleration * dt;
    } else if (v != 0) {
        // Frame-sized steps rarely end the slow zone at exactly full speed, so the middle restores
        // it and keeps the direction. A speed of 0 has no direction and is left alone.
        v = std::copysign(fullSpeed, v);
    }
    speed = std::clamp(v, -fullSpeed, fullSpeed);
    // The new speed moves the arrow, and Repeat folds a result such as -2 back to 358.
    return Repeat(a + speed * dt, 360);
}

int RouletteSwing::SectorOf(float angle) {
    return MultiTimesRvInLevelController::SectorOfAngle(angle);
}

// ---- The window ----

std::vector<std::string> MultiTimesRewardRvInLevelUI::ListEventInterests() {
    return {std::string(MessageEventName::GAME_PLAY_ENTER_STATE_AUTOCOMPLETE)};
}

void MultiTimesRewardRvInLevelUI::HandleEvent(EventData& event) {
    if (event.Name() == MessageEventName::GAME_PLAY_ENTER_STATE_AUTOCOMPLETE) {
        CloseWindow();
    }
}

void MultiTimesRewardRvInLevelUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    if (const auto* record = std::any_cast<MultiTimesRewardRvInLevelUIData>(&data)) {
        uiData = *record;
    } else {
        Debugger::LogDError("MultiTimesRewardRvInLevelUI opened without its record");
        // Falls back to an empty record, so the last opening's rewards and callbacks cannot carry
        // over.
        uiData = {};
    }
    clicked = false;
    paid = false;
    CancelDelayCall(videoCall);
    // Must come before Restart, which takes its starting speed from the fullSpeed set here.
    swing.Reset(uiData.speed, miniAngle, beginSlowAngle);
    for (int i = 0; i < static_cast<int>(rewardTexts.size()); ++i) {
        if (rewardTexts[i]) {
            rewardTexts[i]->SetText(
                TextConfigManager::Instance().GetText("Multiply_with_ad_times", {std::to_string(RewardOf(i))}));
        }
    }
    // The template shows the diamond, the offer's usual reward, until the item's own icon is known.
    const int itemId = uiData.rvInLevelCtrl ? uiData.rvInLevelCtrl->GetRewardItemId() : 0;
    const std::string icon = itemId > 0 ? ItemConfigMgr::GetItemConfig(itemId).IconName : std::string();
    if (!icon.empty() && Assets::Find(icon, AssetKind::Sprite)) {
        for (const Handle<SpriteImage>& image : rewardIcons) {
            UIUtil::SetSpriteByKey(image.Get(), icon);
        }
    }
    if (resultText) {
        resultText->SetText("");
    }
    Restart();
    if (startBtn) {
        startBtn->SetListener({this, &MultiTimesRewardRvInLevelUI::ClickStart});
    }
    for (const Handle<Button>& button : {claimBtn, closeBtn, fullScreenCloseBtn}) {
        if (button) {
            // The three buttons share one action. Claim pays nothing itself, as OnRvStatus has
            // already reported the win by the time that button shows.
            button->SetListener({this, [this] {
                                     if (!GetCurrentButtonLockState()) {
                                         UIUtil::PlayClickSound();
                                         CloseWindow();
                                     }
                                 }});
        }
    }
}

// Puts the window back to its swinging look and returns a leftover effect to the pool. The arrow's
// angle is not touched, so the swing goes on from wherever the node stands.
void MultiTimesRewardRvInLevelUI::Restart() {
    state = RollState::start;
    if (tapToContinue) {
        tapToContinue->SetActive(false);
    }
    if (claimBtn) {
        claimBtn->GetNode().SetActive(false);
    }
    if (description) {
        description->SetActive(true);
    }
    if (startBtn) {
        startBtn->GetNode().SetActive(true);
    }
    if (resultRoot) {
        resultRoot->SetActive(false);
    }
    swing.speed = -swing.fullSpeed;
    ReleaseNumberEffect();
}

void MultiTimesRewardRvInLevelUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    if (tapToContinue) {
        tapToContinue->SetActive(false);
    }
    if (animator && animator->HasState("light_slow")) {
        animator->Play("light_slow");
    }
}

int MultiTimesRewardRvInLevelUI::RewardOf(int sector) const {
    // A sector outside the list counts as a multiplier of 1. With a list of 2, 3, 5, sector 2
    // gives 5 and sector 3 gives 1.
    return sector >= 0 && sector < static_cast<int>(uiData.rewardList.size()) ? uiData.rewardList[sector] : 1;
}

void MultiTimesRewardRvInLevelUI::OnUpdate() {
    if (state != RollState::start || !arrow) {
        return;
    }
    // The node's own rotation is the only store of the angle, so anything else that turns the
    // arrow also shifts the swing.
    const float angle = swing.Step(arrow->Rotation(), Time::Delta());
    arrow->SetRotation(angle);
    if (startTimesText) {
        startTimesText->SetText(fmt::format("x{}", RewardOf(RouletteSwing::SectorOf(angle))));
    }
}

void MultiTimesRewardRvInLevelUI::ClickStart() {
    if (state != RollState::start || GetCurrentButtonLockState()) {
        return;
    }
    // Leaving start freezes the arrow in OnUpdate and makes further taps return early, even after
    // the buttons are unlocked.
    state = RollState::stopped;
    // Without an arrow the angle counts as 90, straight up in the middle of the swing.
    chosenSector = RouletteSwing::SectorOf(arrow ? Repeat(arrow->Rotation(), 360) : 90);
    if (resultText) {
        resultText->SetText(fmt::format("x{}", RewardOf(chosenSector)));
    }
    if (resultRoot) {
        resultRoot->SetActive(true);
    }
    // The buttons stay locked through the delay and the request, until OnRvStatus receives a
    // status.
    LockAllButton();
    if (animator && animator->HasState("light_fast")) {
        animator->Play("light_fast");
    }
    ReleaseNumberEffect();
    if (chosenSector < static_cast<int>(rewardTexts.size()) && rewardTexts[chosenSector]) {
        Handle<Label> target = rewardTexts[chosenSector];
        AASceneObjectPool::GetSceneObjectByKey(kNumberEffect, {this, [this, target](Node* effect) {
                                                                   if (!effect) {
                                                                       return;
                                                                   }
                                                                   // The effect comes through a callback, so by then
                                                                   // the label may be gone or the roulette restarted.
                                                                   // It then goes straight back to the pool.
                                                                   if (!target || state != RollState::stopped) {
                                                                       AASceneObjectPool::RecycleSceneObject(effect);
                                                                       return;
                                                                   }
                                                                   effect->SetParent(&target->GetNode());
                                                                   // The transform is reset because a pooled object may
                                                                   // still carry the one from its last use.
                                                                   effect->SetAnchoredPosition({0, 0});
                                                                   effect->SetRotation(0);
                                                                   effect->SetScale(1);
                                                                   numberEffect = effect;
                                                               }});
    }
    clicked = true;
    if (uiData.rvInLevelCtrl) {
        uiData.rvInLevelCtrl->OnClickShowRv();
    }
    CancelDelayCall(videoCall);
    // The wait of 0.3 seconds leaves the result in view before the video is asked for.
    videoCall = DelayCall(kVideoDelay,
                          {this, [this] {
                               if (uiData.showRewardVideoAd) {
                                   uiData.showRewardVideoAd(RVAdsSourceType::none,
                                                            {this, &MultiTimesRewardRvInLevelUI::OnRvStatus}, nullptr);
                               }
                           }});
}

void MultiTimesRewardRvInLevelUI::OnRvStatus(RewardVideoStatus status) {
    Debugger::LogD(fmt::format("ShowRewardVideoAd states: in MultiTimesRewardRvInLevelUI: {}", EnumName(status)));
    // Comes first because every status, including those without a case below, has to end the lock
    // set by ClickStart.
    UnLockAllButton();
    switch (status) {
    case RewardVideoStatus::Successful:
        if (tapToContinue) {
            tapToContinue->SetActive(true);
        }
        if (claimBtn) {
            claimBtn->GetNode().SetActive(true);
        }
        if (description) {
            description->SetActive(false);
        }
        if (startBtn) {
            startBtn->GetNode().SetActive(false);
        }
        if (uiData.onFinishRv) {
            // The record gets the sector's index, not its multiplier.
            uiData.onFinishRv(RewardVideoStatus::Successful, chosenSector);
        }
        paid = true;
        break;
    case RewardVideoStatus::Close:
        // The check waits one frame, so a success reported just after the close in the same frame
        // still counts as paid. A paid window stays open for the claim, an unpaid one closes.
        DelayCallFrames(1, {this, [this] {
                                if (paid) {
                                    SoundConfigManager::PlayAudio("au_game_multiply_icon_reward");
                                } else {
                                    CloseWindow();
                                }
                            }});
        break;
    case RewardVideoStatus::NotReady: CloseWindow(); break;
    default: break;
    }
}

void MultiTimesRewardRvInLevelUI::CloseWindow() {
    // The event, the buttons and the video's answers can each ask for a close, so a request during
    // a running close is dropped.
    if (IsActive() && !IsClosing()) {
        CloseView();
    }
}

void MultiTimesRewardRvInLevelUI::BeforeClose() {
    UIWindowBase::BeforeClose();
    // Closing within the delay must not let the video start afterwards.
    CancelDelayCall(videoCall);
    ReleaseNumberEffect();
    if (uiData.onClose) {
        uiData.onClose();
    }
}

// The effect hangs under a reward label, so it has to go back to the pool before the window goes.
// Clearing the handle makes a second call harmless.
void MultiTimesRewardRvInLevelUI::ReleaseNumberEffect() {
    if (numberEffect) {
        AASceneObjectPool::RecycleSceneObject(numberEffect.Get());
    }
    numberEffect = {};
}

void MultiTimesRewardRvInLevelUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    // This list must match the one in UnLockAllButton, or a button switched off here would stay
    // dead.
    for (const Handle<Button>& button : {startBtn, claimBtn, closeBtn, fullScreenCloseBtn}) {
        if (button) {
            button->interactable = false;
        }
    }
}

void MultiTimesRewardRvInLevelUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    for (const Handle<Button>& button : {startBtn, claimBtn, closeBtn, fullScreenCloseBtn}) {
        if (button) {
            button->interactable = true;
        }
    }
}

VELMORA_COMPONENT(MultiTimesRewardRvInLevelUI);

} // namespace Velmora
