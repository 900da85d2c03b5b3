// The home screen's entrances and layout pieces: the player-level button, the star box, the event column and the
// components kept for entrances the screen does not show.
#include "home/views/HomeEntrances.h"

#include <algorithm>

#include "data/config/FeatureConfigMgr.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/DailyBonusCtrl.h"
#include "economy/logic/DailyMissionCtrl.h"
#include "effects/GameEffectMgr.h"
#include "engine/anim/Tween.h"
#include "engine/core/Clock.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "framework/EventManager.h"
#include "framework/VelmoraEntry.h"
#include "home/logic/BetProgressCtrl.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/logic/StarBoxCtrl.h"
#include "home/views/BaseProgressBarUIController.h"
#include "home/views/FlyExpBar.h"
#include "home/views/HomeUI.h"
#include "home/views/StarBoxWidget.h"
#include "play/GameCtrl.h"
#include "ui/ViewNodes.h"
#include "ui/data/HomeUIData.h"
#include "ui/window/UIWindowBase.h"
#include "utils/Debugger.h"
#include "utils/ToolDateTime.h"

namespace Velmora {

// ---- Player level ----

void PlayerLevelRewardBtn::Init(Action<> action) {
    EventButtonController::Init(std::move(action));
    if (expBar) {
        expBar->SetFullEvent({this, [this] { Refresh(PlayerLevelUpdateType::BeforeClaimReward); }});
        expBar->Init();
    }
    if (progressBar) {
        progressBar->WithProgressSound(false);
    }
}

// Shows the level on whichever bar is wired: the fly bar comes first, and only without it does the
// plain progress bar get a share and a text worked out here. The update type is not looked at, so
// a refresh draws the same thing for each of them. Without a game neither bar is touched, and only
// the nodes at the end are switched.
void PlayerLevelRewardBtn::Refresh(PlayerLevelUpdateType) {
    GameCtrl* game = GameCtrl::Instance();
    const PlayerInfoCtrl* info = game ? game->PlayerInfo() : nullptr;
    if (info && expBar) {
        expBar->ShowLevel(false);
    } else if (info && progressBar) {
        const int level = info->GetPlayerLevel();
        const int cost = info->GetExpCost(level + 1);
        // Both numbers become floats before the division, since whole numbers would give 0 for any
        // unfinished level: 30 experience against a cost of 120 gives 0.25. A cost of zero or less
        // cannot be divided by and shows a full bar.
        const float share =
            cost > 0 ? static_cast<float>(info->GetAllPlayInfo().PlayerExp) / static_cast<float>(cost) : 1.0f;
        progressBar->UpdateProgress(share, false);
        progressBar->UpdateDisplayContent(
            TextConfigManager::Instance().GetText("Homescreen_ExpBar", {std::to_string(level)}));
    }
    for (const Handle<Node>& box : normalGiftBoxList) {
        Show(box, false);
    }
    Show(fishRewardLayer, false);
    Show(normalState, true);
}

// Maps the claim state to an animator state, with None and Lock both ending up as "Locked". An
// index outside the list, an unset box or a box without an animator is ignored, so a caller can
// pass a fixed index whatever the number of boxes wired.
void PlayerLevelRewardBtn::PlayRewardBoxAni(int index, RewardClaimState state, PlayerLevelUpdateType) {
    if (index < 0 || index >= static_cast<int>(normalGiftBoxList.size()) || !normalGiftBoxList[index]) {
        return;
    }
    Animator* animator = normalGiftBoxList[index]->GetComponent<Animator>();
    if (!animator) {
        return;
    }
    switch (state) {
    case RewardClaimState::Unlock: animator->Play("Unlocked"); break;
    case RewardClaimState::Claimed: animator->Play("Opened"); break;
    case RewardClaimState::Opening: animator->Play("Opening"); break;
    default: animator->Play("Locked"); break;
    }
}

// The last box in the list stands for the reward. The result may be null, so callers have to check
// it.
Node* PlayerLevelRewardBtn::GetFlyRewardItemByRewardType() const {
    if (normalGiftBoxList.empty()) {
        Debugger::LogError("Home", "error in GetFlyRewardItemByRewardType");
        return nullptr;
    }
    return normalGiftBoxList.back().Get();
}

// Runs on time rather than on its tweens: it waits the flight time, plays the opening of the box
// at index 2, pauses for the delay after the flight and then hides the fly node. These steps run
// even when there is no item to fly, so the length stays the same.
Routine PlayerLevelRewardBtn::StartMoveRewardItemToCenter(Node* target) {
    const float time = rewardItemFlyToCenterData.flyTime;
    Node* item = rewardItemForFly.Get();
    if (item) {
        // A finished flight leaves the item at its target, so it returns to its origin before the
        // start effect and the distance are taken from its position.
        item->SetAnchoredPosition(rewardItemPosOrigin);
        item->SetActive(true);
        // Tweens left from an earlier flight would pull the item against the ones started below.
        Tweens::Kill(*item);
        PlayParticleEffectAtPosition(rewardItemFlyExtraData.effectNameBeforeFly,
                                     rewardItemFlyExtraData.effectParentLayerBeforeFly, item->WorldPosition());
        if (target && item->Parent()) {
            // The tweens work in the parent's space while the target is known by its world
            // position, so the world distance is added to the local start: from x 10 with a gap of
            // 200 the end is 210. This relies on a world unit being as long as a local one, along
            // the same axes.
            const Vec2 from = item->LocalPosition();
            const Vec2 to = from + (target->WorldPosition() - item->WorldPosition());
            // Each axis has a tween of its own so that it can follow its own curve, which can bend
            // the path. They last equally long, and only the vertical one carries the landing
            // effect, so it plays once.
            Tweens::MoveX(*item, to.x, time).SetEase(rewardItemFlyToCenterData.CurveOfX);
            Tweens::MoveY(*item, to.y, time)
                .SetEase(rewardItemFlyToCenterData.CurveOfY)
                .OnComplete({this, [this] {
                                 // The item is fetched again through its handle on landing, as it
                                 // may have gone during the flight.
                                 if (Node* flown = rewardItemForFly.Get()) {
                                     PlayParticleEffectAtPosition(rewardItemFlyExtraData.effectNameAfterFly,
                                                                  rewardItemFlyExtraData.effectParentLayerAfterFly,
                                                                  flown->WorldPosition());
                                 }
                             }});
        }
        item->SetScale(rewardItemFlyToCenterData.scaleFrom);
        Tweens::Scale(*item, rewardItemFlyToCenterData.scaleTo, time).SetEase(rewardItemFlyToCenterData.curveForScale);
    }
    co_await Seconds(time);
    PlayRewardBoxAni(2, RewardClaimState::Opening, PlayerLevelUpdateType::Others);
    co_await Seconds(rewardItemFlyExtraData.delayAfterFly);
    Node* flyNode = rewardItemFlyExtraData.flyNode.Get();
    if (!flyNode) {
        co_return;
    }
    // With a canvas group the node fades out for 0.2 seconds before it is hidden. The alpha then
    // goes back to 1, or the node would still be invisible when it is next activated.
    if (CanvasGroup* group = rewardItemFlyExtraData.flyNodeCG.Get()) {
        co_await Tweens::Alpha(*group, 0, 0.2f);
        flyNode->SetActive(false);
        group->alpha = 1;
    } else {
        flyNode->SetActive(false);
    }
}

// The effect arrives later through a callback, so the position is captured by value and applied on
// arrival, even if the item has moved on by then. A null effect is dropped, and an empty name
// means that no effect was set up.
void PlayerLevelRewardBtn::PlayParticleEffectAtPosition(const std::string& name, Node* parent, Vec2 worldPosition) {
    if (name.empty()) {
        return;
    }
    GameEffectMgr::Instance().AddParticleAsyncByKey(parent, name, 1.0f, 0, {parent, [worldPosition](Node* effect) {
                                                                                if (!effect) {
                                                                                    return;
                                                                                }
                                                                                effect->SetActive(true);
                                                                                effect->SetScale(1);
                                                                                effect->SetWorldPosition(worldPosition);
                                                                            }});
}

// ---- Star box ----

void StarBoxInHome::InitOnHome(HomeUI* home, Action<> popAction) {
    // Can be called again: the old listeners are removed first, so one tap does not run two pop
    // actions, and the flag keeps the bus subscription single. If there is no bus yet the flag
    // stays false, and a later call can still subscribe.
    homeUI = home;
    if (starBoxWidget) {
        starBoxWidget->Init(home);
    }
    if (button) {
        button->RemoveAllListeners();
        button->AddListener(std::move(popAction));
    }
    if (EventBus* bus = Bus(); bus && !registered) {
        bus->Subscribe(this);
        registered = true;
    }
}

Routine StarBoxInHome::TryFlyCollectMissionItems() {
    co_return;
}

// The active flag set here is also what HomeUIActivityLayer::UpdatePos reads to place the event
// column, so the column has to be placed after this has run. The box refreshes itself before the
// widget does, so the widget draws the new state and not the one before it.
void StarBoxInHome::RefreshUI() {
    GameCtrl* game = GameCtrl::Instance();
    StarBoxCtrl* box = game ? game->StarBox() : nullptr;
    const bool enabled = box && box->CheckEnabled();
    GetNode().SetActive(enabled);
    if (!enabled) {
        return;
    }
    box->TryRefresh();
    if (starBoxWidget) {
        starBoxWidget->Refresh();
    }
}

void StarBoxInHome::SetButtonEnable(bool enabled) {
    // The whole entrance is the button here, so it stops taking taps rather than vanishing with the box.
    if (button) {
        button->interactable = enabled;
    }
}

// This is the one event asked for, which is why HandleEvent refreshes without looking at what it
// was given.
std::vector<std::string> StarBoxInHome::ListEventInterests() {
    return {"ui_star_box_refresh"};
}

void StarBoxInHome::HandleEvent(EventData&) {
    RefreshUI();
}

// Undoes the subscription from InitOnHome, so that the bus does not go on calling a component that
// is gone.
void StarBoxInHome::OnDestroy() {
    if (EventBus* bus = Bus(); bus && registered) {
        bus->Unsubscribe(this);
        registered = false;
    }
}

Routine StarChestLayerInHome::StartFlyToScreenCenterForClaim(Action<> callback) {
    {
        // The lock lives only inside these braces: input is held back during the flight and is
        // free again before the callback runs. Without a chest button there is no flight, but the
        // callback is still called.
        const Input::Lock lock;
        SoundConfigManager::PlayAudio("au_common_boxOpen");
        if (starChestBtn) {
            co_await StartRoutine(starChestBtn->StartMoveRewardItemToCenter(screenCenterPoint.Get()));
        }
    }
    if (callback) {
        callback();
    }
}

// ---- Event column ----

void HomeUIActivityLayer::Init(HomeUI* home) {
    homeUI = home;
    UpdatePos();
}

// The level that enables the box already counts as enabled: with an enable level of 5, four wins
// give the high place and five give the low one.
float HomeUIActivityLayer::PosFor(int wonLevels) const {
    const int enableLevel = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::StarBox_EnableLevel);
    return wonLevels < enableLevel ? posInYHight : posInYLow;
}

void HomeUIActivityLayer::UpdatePos() {
    Node* rect = rectTransform ? rectTransform.Get() : &GetNode();
    const HomeUI* home = homeUI.Get();
    // The star box itself says whether it shows: its own switch may differ from the count of wins, and an entrance
    // left in its place would be drawn over it.
    if (const StarBoxInHome* box = home ? home->starBoxLayerInHome.Get() : nullptr) {
        rect->SetAnchoredPosition({0, box->GetNode().IsActiveSelf() ? posInYLow : posInYHight});
        return;
    }
    // Reached only when no star box entrance can be asked. The wins then decide, taken from the
    // home record's game or else from the shared one; with no game at all the count is 0.
    const GameCtrl* game = home && home->Record() ? home->Record()->gameCtrl : GameCtrl::Instance();
    const int won = game ? game->AllFinishedLevelCount() : 0;
    rect->SetAnchoredPosition({0, PosFor(won)});
}

// ---- Entrances the home screen does not carry ----

void HomeUIEnterBetMapBtn::InitData(BetProgressCtrl* bet, Action<> enterBetMap, Action<> showEnableTip,
                                    std::function<bool()> canShow) {
    betCtrl = bet;
    showBetEnableTipUI = std::move(showEnableTip);
    canShowTip = std::move(canShow);
    Init(std::move(enterBetMap));
    // The old ticker is stopped before a new one is stored, so a repeated call does not leave two
    // running. The controller and the callbacks are stored before this point because each tick
    // uses them.
    ticking.Stop();
    ticking = Every(0, 1, {this, &HomeUIEnterBetMapBtn::UpdatePerSecond});
}

// The content goes first, so a change of state is already saved when the tip is considered.
// Nothing here sets hasShowEnableTip: the tip is asked for on each tick until that flag is set or
// canShowTip refuses.
void HomeUIEnterBetMapBtn::UpdatePerSecond() {
    UpdateContent();
    if (!betCtrl) {
        return;
    }
    const BetModeSaveData& record = betCtrl->SaveData();
    if (betCtrl->CheckEventState() == BetEventState::InProgress && !record.hasShowEnableTip && canShowTip &&
        canShowTip() && showBetEnableTipUI) {
        showBetEnableTipUI();
    }
}

void HomeUIEnterBetMapBtn::UpdateContent() {
    if (!betCtrl) {
        return;
    }
    const BetEventState state = betCtrl->CheckEventState();
    // The state is worked out afresh each second but entered only when it differs from the saved
    // one, so a state that lasts is not entered again on each tick.
    if (state != betCtrl->GetEventStateInSaveData()) {
        betCtrl->EnterNewEventState(state);
    }
    switch (state) {
    case BetEventState::Disabled:
    case BetEventState::EndAndWaitForNextCycle: GetNode().SetActive(false); break;
    case BetEventState::InProgress: {
        const BetModeSaveData& record = betCtrl->SaveData();
        // In the cycle with id 1 the entrance stays hidden until the enable tip has been seen. In
        // other cycles it shows at once.
        GetNode().SetActive(record.hasShowEnableTip || record.eventCycleId != 1);
        UpdateProgress();
        UpdateTimeLeft();
        break;
    }
    default: Debugger::LogError("Home", "Error in RefreshBetModeBtn"); break;
    }
}

void HomeUIEnterBetMapBtn::UpdateProgress() {
    if (!betCtrl) {
        return;
    }
    const int count = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Bet_LevelCountPerEvent);
    const int finished = betCtrl->SaveData().finishedLevelCount;
    if (progressBar) {
        progressBar->UpdateDisplayContent(std::to_string(finished) + "/" + std::to_string(count));
        // With 3 of 10 deals won the text reads "3/10" and the bar stands at 0.3. A count of zero
        // leaves the bar empty, where the level bar above would show full.
        progressBar->UpdateProgress(count > 0 ? static_cast<float>(finished) / static_cast<float>(count) : 0, false);
    }
    Show(newActivityTip, !betCtrl->SaveData().hasEnterMapUI);
    Show(unClaimGiftTip, betCtrl->CheckHasUnclaimedReward());
}

void HomeUIEnterBetMapBtn::UpdateTimeLeft() {
    if (!betCtrl || !leftTime) {
        return;
    }
    // An end time already in the past counts as 0 rather than negative: five seconds late gives
    // -5, which becomes 0.
    const std::int64_t left = std::max<std::int64_t>(0, betCtrl->SaveData().eventEndTime - Clock::UnixSeconds());
    leftTime->SetText(ToolDateTime::GetTimeCountDownString(TimeSpan::FromSeconds(static_cast<double>(left))));
}

// A mission id above 0 means that a finished mission waits for its claim; 0 or less means none
// does.
void HomeUIDailyMissionBtn::Refresh(const DailyMissionCtrl& missions) {
    Show(redPoint, missions.GetFinishButNoClaimMissionID() > 0 || missions.AnyMissionNoFinish());
}

void HomeUIDailyRewardBtn::Refresh(DailyBonusClaimProgress progress, bool canShow,
                                   const Action<>& onShowDailyRewardEntry) {
    const bool open = progress != DailyBonusClaimProgress::Both;
    GetNode().SetActive(open && canShow);
    Show(redPoint, open);
    if (open && onShowDailyRewardEntry) {
        onShowDailyRewardEntry();
    }
}

// Returns at once while the routine runs on. The finish action is called about 0.68 seconds later:
// the 0.2 second lead plus the 0.48 seconds of the buttons.
void HomeUIShowAnimation::PlayShowAnimation(Action<> finish) {
    StartRoutine(Play(std::move(finish)));
}

Routine HomeUIShowAnimation::Play(Action<> finish) {
    // The start values are all set before the first wait, so that no frame shows the buttons or
    // the score at full size before they animate in.
    for (Node* button : {levelBtn.Get(), dailyPuzzleBtn.Get()}) {
        if (button) {
            button->SetScale(0);
        }
    }
    for (CanvasGroup* group : {levelBtnCanvasGroup.Get(), dailyPuzzleBtnCanvasGroup.Get()}) {
        if (group) {
            group->alpha = 0;
        }
    }
    if (logoCanvasGroup) {
        // After a launch the logo is there from the start and gets no fade below; otherwise it
        // starts invisible and fades in with the score.
        logoCanvasGroup->alpha = IsFromLaunch ? 1 : 0;
    }
    if (scoreCanvasGroup) {
        scoreCanvasGroup->alpha = 0;
        scoreCanvasGroup->GetNode().SetScale(0);
    }
    if (!IsFromLaunch && logoCanvasGroup) {
        Tweens::Alpha(*logoCanvasGroup, 1, kScoreSeconds);
    }
    if (scoreCanvasGroup) {
        Tweens::Alpha(*scoreCanvasGroup, 1, kScoreSeconds);
        Tweens::Scale(scoreCanvasGroup->GetNode(), 1.0f, kScoreSeconds).SetEase(curveForScoreScale);
    }
    // The buttons start while the score is still moving: 0.2 seconds into its 0.42, so the two
    // overlap for 0.22 seconds.
    co_await Seconds(0.2f);
    for (CanvasGroup* group : {levelBtnCanvasGroup.Get(), dailyPuzzleBtnCanvasGroup.Get()}) {
        if (group) {
            Tweens::Alpha(*group, 1, kLevelButtonSeconds);
        }
    }
    for (Node* button : {levelBtn.Get(), dailyPuzzleBtn.Get()}) {
        if (button) {
            Tweens::Scale(*button, 1.0f, kLevelButtonSeconds).SetEase(curveForGameStar);
        }
    }
    // Waits for the time the button tweens take rather than for the tweens, so finish is called
    // even if no button is wired.
    co_await Seconds(kLevelButtonSeconds);
    if (finish) {
        finish();
    }
}

VELMORA_COMPONENT(PlayerLevelRewardBtn);
VELMORA_COMPONENT(StarBoxInHome);
VELMORA_COMPONENT(StarChestLayerInHome);
VELMORA_COMPONENT(HomeUIActivityLayer);
VELMORA_COMPONENT(HomeUIPosLayer);
VELMORA_COMPONENT(HomeUIEnterBetMapBtn);
VELMORA_COMPONENT(HomeUIDailyMissionBtn);
VELMORA_COMPONENT(HomeUIDailyRewardBtn);
VELMORA_COMPONENT(HomeUIThemeBtn);
VELMORA_COMPONENT(HomeUIShowAnimation);

} // namespace Velmora
