/*
 * Drives three windows around the bet levels: the map with its start button, level points and
 * reward boxes, a tip that leads into the mode, and the quit confirmation. Each window receives
 * one record through InitExternalData, keeps it in uiData, and hands player actions back through
 * the record's callbacks. On the map, finishedLevelCount decides the level states, the scroll
 * position and which buttons show, while betTimes feeds UpdateBetTimes, which prices the next
 * level. Animated parts run as routines that start from a finished state and check their handles
 * again after a wait.
 */
#include "home/views/BetMapUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/CommonConst.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/CommonTipMgr.h"
#include "home/views/FlyCoinBar.h"
#include "table/views/level/GameUITopInfo.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

// Accepts either a shared pointer or a plain record. The shared form keeps the caller's object, so
// later writes such as a new betTimes reach the caller too, while a plain record is copied and
// those writes stay here. Anything else, an empty any included, gives null, which callers must
// check.
template <class Record>
std::shared_ptr<Record> RecordOf(const std::any& data) {
    if (const auto* shared = std::any_cast<std::shared_ptr<Record>>(&data)) {
        return *shared;
    }
    if (const auto* plain = std::any_cast<Record>(&data)) {
        return std::make_shared<Record>(*plain);
    }
    return nullptr;
}

// Both overloads accept null, so callers can pass the Get() of a layout field that was not
// assigned.
void Show(Node* node, bool show) {
    if (node) {
        node->SetActive(show);
    }
}

void Show(const Component* component, bool show) {
    if (component) {
        component->GetNode().SetActive(show);
    }
}

} // namespace

// ---- Start button ----

void BetMapStartLevelBtn::InitData(BetMapUI* pBetMapUI) {
    betMapUI = pBetMapUI;
    Init({this, &BetMapStartLevelBtn::TryToStartLevel});
}

// The plus sign belongs between two costs, so it needs both to be positive. With 2 tickets and 100
// gold all three layers show; with 2 tickets and 0 gold just the ticket layer does.
void BetMapStartLevelBtn::UpdateContent(int ticketCost, int goldCost) {
    const bool tickets = ticketCost > 0;
    const bool gold = goldCost > 0;
    Show(ticketCostLayer.Get(), tickets);
    Show(goldTickCostLayer.Get(), gold);
    Show(plusCostLayer.Get(), tickets && gold);
    if (ticketCostText) {
        ticketCostText->SetText(std::to_string(ticketCost));
    }
    if (goldCostText) {
        goldCostText->SetText(std::to_string(goldCost));
    }
}

// ---- Level point ----

void BetMapLevelItem::Init(int pLevelId, MapLevelPointState pLevelState, bool withAni) {
    levelId = pLevelId;
    levelState = pLevelState;
    UpdateContent();
    if (withAni) {
        // UpdateContent has already shown the final picture, so the routine merely plays the
        // change leading up to it, and skipping it still leaves the right state.
        StartRoutine(Entering());
    }
}

void BetMapLevelItem::UpdateContent() {
    if (levelIdText) {
        levelIdText->SetText(std::to_string(levelId));
    }
    // Color is reset along with visibility because Entering can leave a picture transparent if it
    // stops midway. All three go off first, so the switch has to turn on just one.
    for (const Handle<SpriteImage>& image : {levelLockImage, levelPassImage, levelCurrentImage}) {
        if (image) {
            image->color = Color::White();
            image->GetNode().SetActive(false);
        }
    }
    switch (levelState) {
    case MapLevelPointState::Lock: Show(levelLockImage.Get(), true); break;
    case MapLevelPointState::Current: Show(levelCurrentImage.Get(), true); break;
    case MapLevelPointState::Passed: Show(levelPassImage.Get(), true); break;
    default: Debugger::LogDError("error in BetMapLevelItem UpdateContent"); break;
    }
}

// Replays the step into the new state over about 0.7 seconds: a 0.2 second hold, then a 0.5 second
// tint. A passed level fades its current picture out to uncover the passed one; a current level
// fades its current picture in while the lock is still showing. Lock has no transition.
Routine BetMapLevelItem::Entering() {
    if (!levelCurrentImage) {
        co_return;
    }
    const Color opaque = Color::White();
    const Color clear{1, 1, 1, 0};
    if (levelState == MapLevelPointState::Passed) {
        Show(levelCurrentImage.Get(), true);
        Show(levelPassImage.Get(), true);
        levelCurrentImage->color = opaque;
        co_await Seconds(0.2f);
        // The item can be destroyed while the routine waits, for example by ClearItems, so the
        // handle is tested again after each wait before it is dereferenced.
        if (levelCurrentImage) {
            co_await Tweens::Tint(*levelCurrentImage, clear, 0.5f);
        }
        if (levelCurrentImage) {
            Show(levelCurrentImage.Get(), false);
            // Opacity comes back once the picture is hidden, so the next time it is shown it is
            // not transparent.
            levelCurrentImage->color = opaque;
        }
    } else if (levelState == MapLevelPointState::Current) {
        Show(levelLockImage.Get(), true);
        Show(levelCurrentImage.Get(), true);
        levelCurrentImage->color = clear;
        co_await Seconds(0.2f);
        if (levelCurrentImage) {
            co_await Tweens::Tint(*levelCurrentImage, opaque, 0.5f);
        }
        // The lock stays until the tint ends, so the point is not left empty while the current
        // picture is still faint.
        if (levelLockImage) {
            Show(levelLockImage.Get(), false);
            levelLockImage->color = opaque;
        }
    }
}

// ---- Reward box ----

void BetMapRewardBoxItem::Init(BetMapUI* map, int pLevelId, RewardClaimState claimState) {
    betMapUI = map;
    levelId = pLevelId;
    Show(normalBoxGo.Get(), false);
    Show(finalBoxGo.Get(), false);
    // The box is the final one when its level equals the configured level count: with a count of
    // 20, the box at level 20 uses the final look and one at 10 the normal look.
    isFinalRewardBox = levelId == FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Bet_LevelCountPerEvent);
    Show(isFinalRewardBox ? finalBoxGo.Get() : normalBoxGo.Get(), true);
    // Must be chosen before UpdateRewardBoxState, which plays its state on uiItemAnimator.
    uiItemAnimator = isFinalRewardBox ? finalUiItemAnimator : normalUiItemAnimator;
    UpdateRewardBoxState(claimState);
    if (triggerBtn) {
        triggerBtn->Init({this, &BetMapRewardBoxItem::Open});
    }
}

// Records the state that Open later tests, then plays the matching animator state. An unlisted
// value is still recorded but leaves the animation as it was.
void BetMapRewardBoxItem::UpdateRewardBoxState(RewardClaimState claimState) {
    claimStateInView = claimState;
    const char* state = nullptr;
    switch (claimState) {
    case RewardClaimState::Lock: state = "Locked"; break;
    case RewardClaimState::Unlock: state = "Unlocked"; break;
    case RewardClaimState::Claimed: state = "Opened"; break;
    default: return;
    }
    if (uiItemAnimator) {
        uiItemAnimator->Play(state, 0);
    }
}

void BetMapRewardBoxItem::Open() {
    if (claimStateInView != RewardClaimState::Unlock) {
        return;
    }
    // Marked before the claim goes out, so another tap, even one arriving during the callback,
    // fails the check above and cannot claim twice.
    claimStateInView = RewardClaimState::Claimed;
    if (betMapUI) {
        betMapUI->ClaimMapReward(levelId);
    }
    if (uiItemAnimator) {
        uiItemAnimator->Play("Opened", 0);
    }
}

// ---- Bet map ----

int BetMapUI::LevelCount() {
    return FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Bet_LevelCountPerEvent);
}

void BetMapUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    uiData = RecordOf<BetMapUIData>(data);
    // Everything below reads uiData directly, including LayItems and ScrollToCurrent, so without a
    // record the setup ends here and no button is wired.
    if (!uiData) {
        Debugger::LogDError("error in BetMapUI InitExternalData: no record");
        return;
    }
    const int count = LevelCount();
    const bool levelsLeft = uiData->finishedLevelCount < count;
    Show(allLevelPassBtn.Get(), !levelsLeft);
    Show(startBetGameBtn.Get(), levelsLeft);
    Show(costLayer.Get(), levelsLeft);
    // An x of 0 means the layout place has not been stored yet. It has to be read before the
    // centring at the end of this method moves the button; later openings reuse the stored places,
    // since the button may still be centred from the last time.
    if (startButtonPosition.x == 0 && startBetGameBtn) {
        startButtonPosition = startBetGameBtn->GetNode().AnchoredPosition();
        if (costLayer) {
            costLayerPosition = costLayer->AnchoredPosition();
        }
    }
    Show(handTipLayer.Get(), uiData->isCurTheFirstLevelInAllCycle);
    // Prices the next level at once; the coin bar's callback set below repeats this through
    // OnFreshProperty.
    UpdateBetTimes(uiData->betTimes);

    if (curLevelTipItem) {
        // Places count from 0 and levels from 1, so the finished count is also the index of the
        // next level: with 3 finished, index 3 is the place of level 4. The max keeps a negative
        // count from turning into a huge unsigned index.
        const std::size_t index = static_cast<std::size_t>(std::max(uiData->finishedLevelCount, 0));
        curLevelTipItem->ShowCurTip(levelsLeft);
        if (levelsLeft && index < levelItemPoses.size() && levelItemPoses[index]) {
            curLevelTipItem->Init(uiData->finishedLevelCount + 1);
            curLevelTipItem->UpdatePos(levelItemPoses[index]->AnchoredPosition());
        }
    }
    LayItems();
    ScrollToCurrent();

    if (coinBar) {
        coinBar->Init(uiData->OnClickCoinBar, {this, &BetMapUI::OnFreshProperty});
        coinBar->ShowCoinBar(true, false);
    }
    if (settingBtn) {
        settingBtn->Init(uiData->ShowSettingUI);
    }
    if (startBetGameBtn) {
        startBetGameBtn->Init({this, &BetMapUI::StartBetGame});
    }
    if (allLevelPassBtn) {
        allLevelPassBtn->Init({this, &BetMapUI::ShowAllPassTip});
    }
    if (nextBetTimesBtn) {
        nextBetTimesBtn->Init({this, &BetMapUI::EnterNextBetTimes});
    }
    if (closeBtn) {
        closeBtn->Init({this, &BetMapUI::OnCloseClick});
    }

    // With the multiplier button hidden, the start button and its cost move to x 0 and keep their
    // own heights. Otherwise both return to the stored places, which undoes a centring from an
    // earlier opening.
    const bool centred = uiData->isCurTheFirstLevelInAllCycle || !levelsLeft;
    Show(nextBetTimesBtn.Get(), !centred);
    if (startBetGameBtn) {
        startBetGameBtn->GetNode().SetAnchoredPosition(centred ? Vec2(0, startButtonPosition.y) : startButtonPosition);
    }
    if (costLayer) {
        costLayer->SetAnchoredPosition(centred ? Vec2(0, costLayerPosition.y) : costLayerPosition);
    }
}

// Builds the level points and reward boxes from the two templates, one clone per assigned place.
// Needs a valid uiData. Old clones are removed first, so a repeated InitExternalData does not
// stack a second set on the places.
void BetMapUI::LayItems() {
    ClearItems();
    const int finished = uiData->finishedLevelCount;
    if (levelItemTemplate) {
        levelItemTemplate->SetActive(false);
        for (std::size_t i = 0; i < levelItemPoses.size(); ++i) {
            if (!levelItemPoses[i]) {
                continue;
            }
            Node* made = Templates::Clone(*levelItemTemplate, levelItemPoses[i].Get());
            BetMapLevelItem* item = made ? made->GetComponent<BetMapLevelItem>() : nullptr;
            if (!item) {
                continue;
            }
            made->SetActive(true);
            // The clone is a child of its place, so a zero offset puts it exactly there. It also
            // needs activating, because the template was switched off just before.
            made->SetAnchoredPosition({0, 0});
            const int level = static_cast<int>(i) + 1;
            // With 3 levels finished, levels 1 to 3 are passed, 4 is current and 5 onwards are
            // locked. Once every level is finished, none is current.
            const MapLevelPointState state = level <= finished       ? MapLevelPointState::Passed
                                             : level == finished + 1 ? MapLevelPointState::Current
                                                                     : MapLevelPointState::Lock;
            // The level just won fades to passed, and the next one lights up.
            const bool justNow = uiData->isFinishJustNow && (level == finished || level == finished + 1);
            item->Init(level, state, justNow);
            levelItems.emplace_back(item);
        }
    }
    if (rewardBoxTemplate) {
        rewardBoxTemplate->SetActive(false);
        // Reward i goes on place i, and the loop stops at the shorter list, so surplus rewards or
        // places are ignored. The level that unlocks a box comes from levelPos, not from its
        // index.
        for (std::size_t i = 0; i < uiData->mapRewardDatas.size() && i < rewardBoxPoses.size(); ++i) {
            const BetMapRewardConfigData& reward = uiData->mapRewardDatas[i];
            if (!rewardBoxPoses[i]) {
                continue;
            }
            Node* made = Templates::Clone(*rewardBoxTemplate, rewardBoxPoses[i].Get());
            BetMapRewardBoxItem* box = made ? made->GetComponent<BetMapRewardBoxItem>() : nullptr;
            if (!box) {
                continue;
            }
            made->SetActive(true);
            made->SetAnchoredPosition({0, 0});
            const bool claimed =
                std::ranges::find(uiData->GotRewardLevelIds, reward.levelPos) != uiData->GotRewardLevelIds.end();
            // Claimed is tested first because a claimed box's level is normally finished as well
            // and would otherwise look ready to open again. With 5 finished, an unclaimed box at
            // level 5 is unlocked and one at level 10 is locked.
            const RewardClaimState state = claimed                       ? RewardClaimState::Claimed
                                           : reward.levelPos <= finished ? RewardClaimState::Unlock
                                                                         : RewardClaimState::Lock;
            box->Init(this, reward.levelPos, state);
            box->SetRewardData(reward.items);
            rewardItems.emplace_back(box);
        }
    }
}

void BetMapUI::ScrollToCurrent() {
    if (!scrollView || !content || levelItemPoses.empty()) {
        return;
    }
    // When all levels are finished the index would run past the end, so it stops at the last
    // place. The early return above guarantees the list is not empty, which keeps size() - 1 from
    // wrapping.
    const std::size_t index =
        std::min(static_cast<std::size_t>(std::max(uiData->finishedLevelCount, 0)), levelItemPoses.size() - 1);
    if (!levelItemPoses[index]) {
        return;
    }
    // The level to play next sits in the middle of the view, as far as the trail's ends allow.
    const float viewHeight = scrollView->Viewport().Size().y;
    // Room is how far the content can scroll, 0 if it fits the view. With a view of 1000 and
    // content of 3000, room is 2000: a place at y -1800 gives 1300 and is centred, while one at y
    // -200 gives -300 and is clamped to 0.
    const float room = std::max(content->Size().y - viewHeight, 0.0f);
    const float target = -levelItemPoses[index]->AnchoredPosition().y - viewHeight / 2;
    // Stops any scrolling still under way, so it does not carry the content off the position set
    // next.
    scrollView->StopMovement();
    scrollView->SetContentPosition({0, std::clamp(target, 0.0f, room)});
}

void BetMapUI::ClearItems() {
    // A handle may already be empty if its node went away by other means, so each is tested before
    // Destroy. Both lists are then cleared, leaving LayItems a fresh start.
    for (const Handle<BetMapLevelItem>& item : levelItems) {
        if (item) {
            item->GetNode().Destroy();
        }
    }
    for (const Handle<BetMapRewardBoxItem>& box : rewardItems) {
        if (box) {
            box->GetNode().Destroy();
        }
    }
    levelItems.clear();
    rewardItems.clear();
}

void BetMapUI::AfterOpen() {
    UIWindowBase::AfterOpen();
}

void BetMapUI::AfterClose() {
    UIWindowBase::AfterClose();
    ClearItems();
}

void BetMapUI::HandleEvent(EventData& e) {
    // Closes just when the map is active in the hierarchy; a hidden map ignores the event.
    if (e.Name() == "app_fake_reboot" && GetNode().IsActiveInHierarchy()) {
        CloseView();
    }
}

// Tickets pay first, one per multiplier step, and gold covers the rest at Bet_LevelCost each. At
// betTimes 5 with 3 tickets, the cost is 3 tickets plus 2 times Bet_LevelCost. Without a
// GetItemCount callback the ticket count is 0 and the whole price falls on gold.
void BetMapUI::UpdateBetTimes(int betTimes) {
    if (nextBetTimesBtn && nextBetTimesBtn->buttonInfoLabel) {
        nextBetTimesBtn->buttonInfoLabel->SetText(
            fmt::format("{}{}", TextConfigManager::Instance().GetText("multiplication_sign"), betTimes));
    }
    const int tickets = uiData && uiData->GetItemCount ? uiData->GetItemCount(ItemConst::BetTicket, true) : 0;
    const int ticketCost = std::max(std::min(betTimes, tickets), 0);
    const int goldCost =
        FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Bet_LevelCost) * (betTimes - ticketCost);
    if (startBetGameBtn) {
        startBetGameBtn->UpdateContent(ticketCost, goldCost);
    }
    const int gold = uiData && uiData->GetItemCount ? uiData->GetItemCount(ItemConst::GoldID, false) : 0;
    if (gold < goldCost) {
        Debugger::LogD("No enough gold");
    }
}

// Called by a reward box on a tap. The list of claimed levels is checked here as well, so a level
// already in it never reaches the callback, whatever state the box shows.
void BetMapUI::ClaimMapReward(int levelId) {
    if (!uiData) {
        return;
    }
    if (std::ranges::find(uiData->GotRewardLevelIds, levelId) != uiData->GotRewardLevelIds.end()) {
        Debugger::LogDError("error in ClaimMapReward. you have claim this reward");
        return;
    }
    if (uiData->ClaimMapReward) {
        uiData->ClaimMapReward(levelId);
    }
}

void BetMapUI::StartBetGame() {
    if (uiData && uiData->finishedLevelCount < LevelCount()) {
        if (uiData->StartBetLevelGame) {
            uiData->StartBetLevelGame();
        }
        return;
    }
    Debugger::LogDError("error in StartBetGame");
}

void BetMapUI::ShowAllPassTip() {
    if (CommonTipMgr* tips = CommonTipMgr::Instance()) {
        tips->ShowTip(CommonTipType::Normal, TextConfigManager::Instance().GetText("BetMode_LevelList_solved_btn_tip"));
    }
}

void BetMapUI::EnterNextBetTimes() {
    if (!uiData) {
        return;
    }
    const int betTimes = uiData->NextBetTimes ? uiData->NextBetTimes() : uiData->betTimes;
    // Written back to the record so that a later OnFreshProperty prices the same multiplier
    // instead of the previous one.
    uiData->betTimes = betTimes;
    UpdateBetTimes(betTimes);
    const TextConfigManager& texts = TextConfigManager::Instance();
    const std::string tip = betTimes <= 1 ? texts.GetText("BetMode_LevelList_bet_btn_tip1")
                                          : texts.GetText("BetMode_LevelList_bet_btn_tip2", {std::to_string(betTimes)});
    if (CommonTipMgr* tips = CommonTipMgr::Instance()) {
        tips->ShowTip(CommonTipType::BetTimesChanged, tip, Vec2(0, 0), 0.2f, nullptr, nullptr);
    }
    FinishGuideByChangeBetTimes();
}

void BetMapUI::FinishGuideByChangeBetTimes() {
    if (uiData && uiData->CloseGuide) {
        uiData->CloseGuide(GuideFinishResultType::WholeEventWithoutNext);
    }
}

// Ticket and gold counts may have changed, so the same multiplier is priced again; 3 tickets
// dropping to 1 at betTimes 3 moves two steps over to gold.
void BetMapUI::OnFreshProperty() {
    if (uiData) {
        UpdateBetTimes(uiData->betTimes);
    }
}

// ---- Opening tip ----

void BetEnableTipUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    uiData = RecordOf<BetEnableTipUIData>(data);
    // Unlike the other two windows, this one carries on without a record: the buttons are still
    // wired, so it can be closed, and OK then simply closes it.
    if (!uiData) {
        Debugger::LogDError("error in BetEnableTipUI InitExternalData");
    }
    if (okBtn) {
        okBtn->Init({this, &BetEnableTipUI::OnOkClick});
    }
    if (closeBtn) {
        closeBtn->Init({this, &BetEnableTipUI::CloseView});
    }
}

void BetEnableTipUI::OnOkClick() {
    CloseView();
    if (uiData && uiData->enterAction) {
        uiData->enterAction();
    }
}

// ---- Quit confirmation ----

void BetQuitConfirmUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    uiData = RecordOf<BetQuitConfirmUIData>(data);
    if (!uiData) {
        Debugger::LogDError("error in BetQuitConfirmUI InitExternalData: no record");
        return;
    }
    // Reset on each opening, so a quit from an earlier opening does not suppress the close
    // broadcast in AfterClose.
    closeUIByQuit = false;
    // The resting place is read once, before FlyIn moves the box. Resume leaves the box in the
    // corner, so reading it again on a later opening would store the wrong spot.
    if (safeBoxCloseImage && centerPosition.x == 0 && centerPosition.y == 0) {
        centerPosition = safeBoxCloseImage->WorldPosition();
    }
    const bool hasTopBar = static_cast<bool>(uiData->gameUITopInfo);
    if (!hasTopBar) {
        Debugger::LogDError("error in BetQuitconfirmUI Init");
    }
    UIUtil::Broadcast(std::string(MessageEventName::UI_SHOW_QUIT_CONFIRM_BET));
    if (animator) {
        animator->Play("ComplicatedOpen", 0);
    }
    if (hasTopBar) {
        StartRoutine(FlyIn());
    }
    if (quitBtn) {
        quitBtn->Init({this, &BetQuitConfirmUI::OnQuitClick});
        // Resume disables both buttons, so they are enabled again here for a window that is opened
        // again.
        quitBtn->SetButtonState(true);
    }
    if (resumeBtn) {
        resumeBtn->Init({this, &BetQuitConfirmUI::OnResumeClick});
        resumeBtn->SetButtonState(true);
    }
    if (goldValueText) {
        goldValueText->SetText(std::to_string(uiData->goldValue));
    }
    if (starValueText) {
        starValueText->SetText(std::to_string(uiData->starValue));
    }
}

Routine BetQuitConfirmUI::FlyIn() {
    if (!safeBoxCloseImage || !uiData || !uiData->gameUITopInfo) {
        co_return;
    }
    if (cornerPosition.x == 0 && cornerPosition.y == 0) {
        if (Node* icon = uiData->gameUITopInfo->GetBetSafeBoxTransform()) {
            cornerPosition = icon->WorldPosition();
        }
    }
    Node& box = *safeBoxCloseImage;
    box.SetWorldPosition(cornerPosition);
    box.SetScale(0.3f);
    Tweens::MoveWorld(box, centerPosition, 0.5f).SetEase(Ease::OutSine);
    co_await Tweens::Scale(box, 1.0f, 0.5f);
}

void BetQuitConfirmUI::OnQuitClick() {
    // Set before the callback, because quitAction may close the window and AfterClose reads the
    // flag.
    closeUIByQuit = true;
    if (uiData && uiData->quitAction) {
        uiData->quitAction();
    }
}

void BetQuitConfirmUI::OnResumeClick() {
    StartRoutine(Resume());
}

// Reverses FlyIn and then hands control back: 0.16 seconds for the close animation to get going,
// 0.5 for the flight, so resumeAction runs after about 0.66 seconds. Both buttons are disabled
// first, so neither a quit nor a second resume can start meanwhile.
Routine BetQuitConfirmUI::Resume() {
    if (quitBtn) {
        quitBtn->SetButtonState(false);
    }
    if (resumeBtn) {
        resumeBtn->SetButtonState(false);
    }
    if (animator) {
        animator->Play("ComplicatedClose", 0);
    }
    co_await Seconds(0.16f);
    if (safeBoxCloseImage) {
        Tweens::MoveWorld(*safeBoxCloseImage, cornerPosition, 0.5f).SetEase(Ease::InSine);
        Tweens::Scale(*safeBoxCloseImage, 0.3f, 0.5f);
    }
    // The two tweens above are not awaited, so this wait matches their 0.5 second length and lets
    // the box arrive before play resumes.
    co_await Seconds(0.5f);
    if (uiData && uiData->resumeAction) {
        uiData->resumeAction();
    }
}

void BetQuitConfirmUI::AfterClose() {
    UIWindowBase::AfterClose();
    // Listeners were told of the opening in InitExternalData. The matching close message goes out
    // unless the player quit.
    if (!closeUIByQuit) {
        UIUtil::Broadcast(std::string(MessageEventName::UI_CLOSE_QUIT_CONFIRM_BET));
    }
}

VELMORA_COMPONENT(BetMapStartLevelBtn);
VELMORA_COMPONENT(BetMapLevelItem);
VELMORA_COMPONENT(BetMapRewardBoxItem);
VELMORA_COMPONENT(BetMapCurArrowTipItem);
VELMORA_COMPONENT(BetMapUI);
VELMORA_COMPONENT(BetEnableTipUI);
VELMORA_COMPONENT(BetQuitConfirmUI);

} // namespace Velmora
