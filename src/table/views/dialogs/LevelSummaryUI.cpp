/*
 * Shows the result of a finished level in three layers that play one after another: title, then
 * rows and rewards, then buttons. The window holds the record and the layers read it through their
 * pointer back to the window, which their Init must set first. Opening plays a full-screen
 * announcement before the layers when the result beats a best one. Waits made through the window's
 * WaitTime stand still while another window is on top, and leaving goes through callbacks in the
 * record.
 */
#include "table/views/dialogs/LevelSummaryUI.h"

#include <fmt/format.h>

#include "data/config/TextConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "effects/SkeletonAnimController.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "framework/VelmoraEntry.h"
#include "home/views/BaseButtonColtroller.h"
#include "home/views/CommonrewardItemUI.h"
#include "home/views/FlyCoinBar.h"
#include "home/views/FlyItemType.h"
#include "table/views/dialogs/WindowRecord.h"
#include "table/views/level/ScoreItemInGame.h"
#include "ui/data/BaseCompleteData.h"
#include "ui/data/UIConst.h"
#include "ui/window/UIUtil.h"
#include "utils/TimeSpan.h"
#include "utils/ToolDateTime.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {

namespace {

IEventManager* Events() {
    return VelmoraEntry::GetModule<IEventManager>();
}

void Play(Animator* animator, std::string_view state) {
    if (animator) {
        animator->Play(state, 0);
    }
}

} // namespace

// ---- Title ----

void LevelSummaryTitleLayer::Init(LevelSummaryUI* pWindow) {
    window = pWindow;
    // A y of 0 doubles as "not stored yet"; once a position is stored, later calls put the layer
    // back there instead of adopting wherever it has moved.
    if (titleLayerOriginalPos.y == 0) {
        titleLayerOriginalPos = GetNode().AnchoredPosition();
    }
    UpdateContent();
}

void LevelSummaryTitleLayer::UpdateContent() {
    GetNode().SetAnchoredPosition(titleLayerOriginalPos);
}

void LevelSummaryTitleLayer::PlayAnimation(Action<> finish) {
    // Stopping the earlier run keeps two from calling their `finish` side by side. Without a
    // window `finish` is not called at all, and the layers after this one do not start.
    routine.Stop();
    if (window) {
        routine = StartRoutine(window->WaitTime(CommonUIConst::TIME_DURATION_TINY, std::move(finish)));
    }
}

// ---- Rows and rewards ----

void LevelSummaryRewardLayer::Init(LevelSummaryUI* pWindow) {
    window = pWindow;
    Velmora::Play(rewardAppearAnimator.Get(), "Hide");
    SetInfo();
    // `observing` keeps a repeated Init from subscribing twice. It stays false when there is no
    // event manager, so a later Init tries again.
    if (!observing && Events()) {
        observing = true;
        Events()->Bus().Subscribe(this);
    }
}

// Runs both when the window closes and when the layer is destroyed; the flag makes the second call
// do nothing.
void LevelSummaryRewardLayer::OnCloseView() {
    if (observing && Events()) {
        Events()->Bus().Unsubscribe(this);
    }
    observing = false;
}

void LevelSummaryRewardLayer::OnDestroy() {
    OnCloseView();
}

void LevelSummaryRewardLayer::SetInfo() {
    if (!window || !window->Record()) {
        return;
    }
    // Must come before SetRewardInfo, because it fetches the record into uiData that SetRewardInfo
    // reads.
    SetSummaryInfo();
    SetRewardInfo(false);
}

// A higher score but a lower time or move count is better, and a tie is no record. `All` is met by
// any one of the three. With a best of 5000 points in 120 seconds, a result of 5000 in 110 gives
// RecordOfHistory for Time and for All; Score ties, so it is then measured against today's best,
// and 4800 there makes it RecordOfToday.
LevelSummaryRecordType LevelSummaryRewardLayer::GetRecordType(LevelSummaryRecordParamType paramType) const {
    if (!uiData) {
        return LevelSummaryRecordType::None;
    }
    const LevelSummaryBaseData& now = uiData->curLevelSummary;
    const auto beats = [&now, paramType](const LevelSummaryBaseData& best) {
        const bool all = paramType == LevelSummaryRecordParamType::All;
        return ((all || paramType == LevelSummaryRecordParamType::Score) && now.score > best.score) ||
               ((all || paramType == LevelSummaryRecordParamType::Time) && now.timeInSecond < best.timeInSecond) ||
               ((all || paramType == LevelSummaryRecordParamType::Moves) && now.moves < best.moves);
    };
    if (beats(uiData->bestLevelSummary)) {
        return LevelSummaryRecordType::RecordOfHistory;
    }
    if (beats(uiData->bestLevelSummaryToday)) {
        return LevelSummaryRecordType::RecordOfToday;
    }
    return LevelSummaryRecordType::None;
}

std::string LevelSummaryRewardLayer::GetRecordText(LevelSummaryRecordType recordType) {
    switch (recordType) {
    case LevelSummaryRecordType::RecordOfToday: return TextConfigManager::Instance().GetText("Deal_Report_RecordToday");
    case LevelSummaryRecordType::RecordOfHistory:
        return TextConfigManager::Instance().GetText("Deal_Report_RecordHistory");
    default: return {};
    }
}

void LevelSummaryRewardLayer::SetSummaryInfo() {
    uiData = window ? window->Record() : nullptr;
    if (!uiData) {
        return;
    }
    const LevelSummaryRecordType overall = GetRecordType(LevelSummaryRecordParamType::All);
    const LevelSummaryBaseData& now = uiData->curLevelSummary;
    const struct {
        UILevelSummaryParamItem* row;
        LevelSummaryRecordParamType type;
        std::string content;
    } rows[] = {
        {scoreInfoItem.Get(), LevelSummaryRecordParamType::Score, std::to_string(now.score)},
        {timeInfoItem.Get(), LevelSummaryRecordParamType::Time,
         ToolDateTime::GetTimeCountDownString(TimeSpan::FromSeconds(now.timeInSecond))},
        {moveInfoItem.Get(), LevelSummaryRecordParamType::Moves, std::to_string(now.moves)},
    };
    for (const auto& [row, type, content] : rows) {
        if (!row) {
            continue;
        }
        const LevelSummaryRecordType own = GetRecordType(type);
        if (row->recordText) {
            row->recordText->SetText(GetRecordText(own));
        }
        Velmora::Play(row->animator.Get(), "Hide");
        if (row->contentText) {
            row->contentText->SetText(content);
            // Just the rows that reach the overall record are coloured. If the score beats the
            // all-time best and the moves beat only today's, the score is coloured, while the
            // moves keep the normal colour even though their text names today's record. The test
            // against None is needed because without any record each row would equal `overall`.
            // The comparison relies on RecordOfHistory ranking above RecordOfToday, and that above
            // None.
            row->contentText->color =
                own != LevelSummaryRecordType::None && own >= overall ? colorForNewRecordText : colorForNormalText;
        }
    }
}

void LevelSummaryRewardLayer::SetRewardInfo(bool /*isInBetMode*/) {
    rewardTypeCount = 0;
    if (!uiData) {
        return;
    }
    for (const Handle<CommonrewardItemUI>& cell : rewardItems) {
        if (cell) {
            cell->GetNode().SetActive(false);
        }
    }
    const struct {
        int id, count;
        bool single;
    } rewards[] = {{ItemConst::Exp, uiData->addExpCount, true},
                   {ItemConst::GoldID, uiData->addGoldCount, true},
                   {ItemConst::Diamond, uiData->addDiamondCount, true},
                   {ItemConst::MiniGameBingoBall, uiData->addBingoBallCount, false}};
    // Rewards with nothing to give take no cell, so the shown ones close up from the left. With
    // exp 20, gold 0 and diamonds 3, exp gets cell 0, diamonds get cell 1 and rewardTypeCount ends
    // at 2. The count also picks the appear animation later.
    for (const auto& [id, count, single] : rewards) {
        if (count <= 0 || rewardTypeCount >= MAX_REWARD_COUNT ||
            rewardTypeCount >= static_cast<int>(rewardItems.size())) {
            continue;
        }
        if (CommonrewardItemUI* cell = rewardItems[rewardTypeCount].Get()) {
            cell->GetNode().SetActive(true);
            cell->SetData(CommonRewardItemData(id, count), single, true);
        }
        ++rewardTypeCount;
    }
}

void LevelSummaryRewardLayer::StartPlayNewRecordAni() {
    const LevelSummaryRecordType overall = GetRecordType(LevelSummaryRecordParamType::All);
    if (overall == LevelSummaryRecordType::None) {
        return;
    }
    const bool history = overall == LevelSummaryRecordType::RecordOfHistory;
    const UILevelSummaryParamItem* scoreRow = scoreInfoItem.Get();
    const struct {
        UILevelSummaryParamItem* row;
        LevelSummaryRecordParamType type;
    } rows[] = {{scoreInfoItem.Get(), LevelSummaryRecordParamType::Score},
                {timeInfoItem.Get(), LevelSummaryRecordParamType::Time},
                {moveInfoItem.Get(), LevelSummaryRecordParamType::Moves}};
    for (const auto& [row, type] : rows) {
        // The same ranking as for the text colour: rows below the overall record get no flag, so a
        // single flag colour serves all the flagged rows.
        if (!row || GetRecordType(type) < overall) {
            continue;
        }
        if (row->imageFlag) {
            UIUtil::SetSpriteByKey(row->imageFlag.Get(), history ? row->redFlag : row->blueFlag);
        }
        // The roller sprites come from the score row for each of the rows, so without a score row
        // the rollers keep the picture they have.
        if (row->imageFlagRoller && scoreRow) {
            UIUtil::SetSpriteByKey(row->imageFlagRoller.Get(),
                                   history ? scoreRow->redFlagRoller : scoreRow->blueFlagRoller);
        }
        Velmora::Play(row->animator.Get(), "Appear");
    }
}

void LevelSummaryRewardLayer::StartPlayRewardsAppearAni() {
    const std::string state = CommonAnimalName::GetRewardAppearAniNameByCount(rewardTypeCount);
    // An empty name means there is no animation for this number of rewards, and the animator is
    // left as it is.
    if (!state.empty()) {
        Velmora::Play(rewardAppearAnimator.Get(), state);
    }
}

// The record flags and the reward cells appear on these named bus events, not on the waits in
// Play, so they need the subscription made in Init.
void LevelSummaryRewardLayer::HandleEvent(EventData& e) {
    if (e.Name() == "NewRecordAni") {
        StartPlayNewRecordAni();
    } else if (e.Name() == "RewardAppear") {
        StartPlayRewardsAppearAni();
    }
}

void LevelSummaryRewardLayer::PlayAnimation(Action<> finish) {
    routine.Stop();
    routine = StartRoutine(Play(std::move(finish)));
}

Routine LevelSummaryRewardLayer::Play(Action<> finish) {
    // Adds up to 1.1 seconds of window time. The window is checked before each wait because it may
    // be gone after the last one; in that case `finish` is skipped and the button layer is not
    // started.
    for (const float wait : {0.4f, 0.5f, 0.2f}) {
        if (!window) {
            co_return;
        }
        co_await window->WaitTime(wait, nullptr);
    }
    if (finish) {
        finish();
    }
}

SpriteImage* LevelSummaryRewardLayer::AddGoldImage() const {
    return rewardItems.size() > 1 && rewardItems[1] ? rewardItems[1]->icon.Get() : nullptr;
}

// ---- Buttons ----

void LevelSummaryBottomButtonLayer::Init(LevelSummaryUI* pWindow) {
    lockEvent = false;
    nextLock = false;
    window = pWindow;
    ShowGuideHand(false, true);
    RefreshInitInfo();
    BindEvent();
}

void LevelSummaryBottomButtonLayer::RefreshInitInfo() {
    if (!window || !window->Record()) {
        return;
    }
    const BaseCompleteData& record = *window->Record();
    if (rvBtn) {
        rvBtn->GetNode().SetActive(record.NeedShowRvBtn);
        if (rvBtn->buttonInfoLabel) {
            // A bet shows the coins to be added, so 500 reads "+500"; other modes show the
            // multiplication sign followed by the factor.
            rvBtn->buttonInfoLabel->SetText(
                record.playMode == KlondikeSolitaireSDK::SolitaireMode::Bet
                    ? fmt::format("+{}", record.rewardGoldByRvInBet)
                    : fmt::format("{}{}", TextConfigManager::Instance().GetText("multiplication_sign"),
                                  record.rewardTimesByRv));
        }
    }
}

void LevelSummaryBottomButtonLayer::BindEvent() {
    const bool video = window && window->Record() && window->Record()->NeedShowRvBtn;
    if (backHomeBtn) {
        backHomeBtn->Init({this, &LevelSummaryBottomButtonLayer::GoHome});
    }
    if (rvBtn) {
        // The action is fixed here from the flag's present value. Play reads NeedShowRvBtn again,
        // but for visibility alone, so a change in between needs a new BindEvent to change what
        // the press does.
        rvBtn->Init(video ? Action<>{this, &LevelSummaryBottomButtonLayer::PlayRV}
                          : Action<>{this, &LevelSummaryBottomButtonLayer::GetTrialRvReward});
    }
    // Keeps early taps out while the summary is still coming in; the buttons open after 1.5
    // seconds whether or not the animations have finished.
    SetButtons(false);
    TimeUpdateMgr::Instance().AddWaitSecondToPlay(1.5f, {this, [this] { SetButtons(true); }});
}

void LevelSummaryBottomButtonLayer::SetButtons(bool enabled) {
    for (const Handle<NormalButtonTextController>& button : {backHomeBtn, rvBtn}) {
        if (button) {
            button->SetButtonState(enabled);
        }
    }
}

void LevelSummaryBottomButtonLayer::ShowGuideHand(bool show, bool /*withAni*/) {
    if (guideHandItem) {
        guideHandItem->SetActive(show);
    }
}

void LevelSummaryBottomButtonLayer::GoHome() {
    if (!nextLock) {
        routine = StartRoutine(StartFlyStarAndGoHome());
    }
}

Routine LevelSummaryBottomButtonLayer::StartFlyStarAndGoHome() {
    // Set before the first wait, so that GoHome starts no second run while this one is under way.
    nextLock = true;
    SetButtons(false);
    if (window) {
        // Tells Play that the player has already pressed, so a guide hand still due is not shown.
        ++window->ClickNextNumber;
    }
    ShowGuideHand(false, true);
    co_await Seconds(0.2f);
    if (window && window->Record() && window->Record()->OnClickBackHome) {
        window->Record()->OnClickBackHome(window->Record().get());
    }
    co_await Seconds(1.2f);
    nextLock = false;
    SetButtons(false);
}

void LevelSummaryBottomButtonLayer::PlayRV() {
    if (window && window->Record() && window->Record()->OnClickRewardVideo) {
        // GoHome goes along as the callback, so the way home after a video is the same as after
        // the home button, including its lock.
        window->Record()->OnClickRewardVideo(window->Record().get(), {this, &LevelSummaryBottomButtonLayer::GoHome});
    }
}

void LevelSummaryBottomButtonLayer::GetTrialRvReward() {
    if (window && window->Record() && window->Record()->OnClickTrialRvReward) {
        window->Record()->OnClickTrialRvReward(window->Record().get());
    }
}

void LevelSummaryBottomButtonLayer::PlayAnimation(Action<> finish) {
    routine.Stop();
    routine = StartRoutine(Play(std::move(finish)));
}

Routine LevelSummaryBottomButtonLayer::Play(Action<> finish) {
    // The coroutine's own share in the record keeps it valid over the wait below, even if the
    // window goes away meanwhile.
    const std::shared_ptr<BaseCompleteData> record = window ? window->Record() : nullptr;
    if (rvBtn && record) {
        rvBtn->GetNode().SetActive(record->NeedShowRvBtn);
    }
    co_await Seconds(1);
    const auto* main = dynamic_cast<const MainCompleteUIData*>(record.get());
    // The hand is for the first main level, and for a player who has not pressed home during the
    // wait. The window is tested again here since it may have gone.
    if (record && record->playMode == KlondikeSolitaireSDK::SolitaireMode::Main && main && main->CurLevelId == 1 &&
        window && window->ClickNextNumber <= 0) {
        ShowGuideHand(true, true);
    }
    if (finish) {
        finish();
    }
}

// Shows the coin bar before starting the flight towards it, then waits 1.5 seconds so that a
// caller awaiting this routine goes on after the flight has had time to play. Without a gold
// picture the flight is still requested, with a null start node.
Routine LevelSummaryBottomButtonLayer::StartFlyCoinToCoinBar() {
    const std::shared_ptr<BaseCompleteData> record = window ? window->Record() : nullptr;
    if (!record) {
        co_return;
    }
    if (record->flyCoinBar && window) {
        record->flyCoinBar->SetWindowBase(window.Get());
        record->flyCoinBar->SetCanvasOrder();
        record->flyCoinBar->ShowCoinBar(true, true);
    }
    if (record->FlyCoinAction) {
        SpriteImage* gold =
            window && window->levelSummaryRewardLayer ? window->levelSummaryRewardLayer->AddGoldImage() : nullptr;
        record->FlyCoinAction(gold ? &gold->GetNode() : nullptr, nullptr, record->addGoldCount, nullptr, 0,
                              static_cast<int>(FlyItemType::Fly_LevelSummaryRewardCoin), 0);
    }
    co_await Seconds(1.5f);
}

// ---- Window ----

void LevelSummaryUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // std::any gives a value back only as the exact type stored, hence the derived records in the
    // list. When none fits, the record already held is kept.
    if (auto record = WindowRecord<BaseCompleteData, MainCompleteUIData, DailyChallengeCompleteUIData>(data)) {
        baseCompleteUIData = std::move(record);
    }
    ClickNext = false;
    isClose = false;
    shopIsShow = false;
}

void LevelSummaryUI::UIInit() {
    UIWindowBase::UIInit();
    const Callback<bool()> top{this, [this] { return IsTop(); }};
    if (levelSummaryTitleLayer) {
        levelSummaryTitleLayer->IsTopView = top;
        levelSummaryTitleLayer->Init(this);
    }
    if (levelSummaryRewardLayer) {
        levelSummaryRewardLayer->IsTopView = top;
        levelSummaryRewardLayer->Init(this);
    }
    if (levelSummaryBottomButtonLayer) {
        levelSummaryBottomButtonLayer->IsTopView = top;
        levelSummaryBottomButtonLayer->Init(this);
    }
    ClickNextNumber = 0;
}

void LevelSummaryUI::BeforeOpen() {
    StartRoutine(Opening());
    UIWindowBase::BeforeOpen();
}

Routine LevelSummaryUI::Opening() {
    Velmora::Play(animator.Get(), "Hide");
    Velmora::Play(breakRecordFullScreenAnimator.Get(), "Hide");
    // Reads the record the reward layer took in its Init; before that the answer is None and the
    // announcement is skipped.
    const LevelSummaryRecordType overall =
        levelSummaryRewardLayer ? levelSummaryRewardLayer->GetRecordType(LevelSummaryRecordParamType::All)
                                : LevelSummaryRecordType::None;
    if (overall == LevelSummaryRecordType::None) {
        co_await NextFrame();
        StartPlayAnimation();
        co_return;
    }
    co_await NextFrame();
    if (breakRecordFullScreenText) {
        breakRecordFullScreenText->SetText(TextConfigManager::Instance().GetText(
            overall == LevelSummaryRecordType::RecordOfToday ? "Deal_Report_NewRecordToday" : "Deal_Report_NewRecord"));
    }
    if (breakRecordFullScreenAnimator) {
        // Awaited, so the layers start after the announcement has ended and not underneath it.
        co_await breakRecordFullScreenAnimator->Play("Appear", 0);
    }
    co_await NextFrame();
    StartPlayAnimation();
}

void LevelSummaryUI::StartPlayAnimation() {
    ClickNext = false;
    Velmora::Play(animator.Get(), "Open");
    if (!levelSummaryTitleLayer) {
        return;
    }
    // Each layer is started by the `finish` of the one before. A missing layer therefore ends the
    // chain, and those after it do not play.
    levelSummaryTitleLayer->PlayAnimation({this, [this] {
                                               if (!levelSummaryRewardLayer) {
                                                   return;
                                               }
                                               levelSummaryRewardLayer->PlayAnimation(
                                                   {this, [this] {
                                                        if (levelSummaryBottomButtonLayer) {
                                                            levelSummaryBottomButtonLayer->PlayAnimation(nullptr);
                                                        }
                                                    }});
                                           }});
}

float LevelSummaryUI::DeltaTime() const {
    return IsTop() ? Time::Delta() : 0;
}

// Sums DeltaTime, which is 0 while the window is not on top, so a wait of 0.5 seconds covered
// after 0.2 still has 0.3 to go when the window is uncovered. A wait of 0 calls `finish` without
// passing a frame.
Routine LevelSummaryUI::WaitTime(float seconds, Action<> finish) {
    float waited = 0;
    while (waited < seconds) {
        co_await NextFrame();
        waited += DeltaTime();
    }
    if (finish) {
        finish();
    }
}

void LevelSummaryUI::OnCover() {
    if (ScoreItemInGame* score = ScoreItemInGame::Instance()) {
        score->Pause(true);
    }
    UIWindowBase::OnCover();
}

void LevelSummaryUI::OnReveal() {
    if (ScoreItemInGame* score = ScoreItemInGame::Instance()) {
        score->Pause(false);
    }
    // The first reveal after the shop was shown and ClickNext set is swallowed; isClose then lets
    // later ones through to the base class. The score has already been resumed by this point.
    if (shopIsShow && ClickNext && !isClose) {
        isClose = true;
        return;
    }
    UIWindowBase::OnReveal();
}

// With ClickNext set the animation is left out, but `finish` must still be called or whoever waits
// for it would hang.
void LevelSummaryUI::PlayOnRevealAnimation(Action<> finish) {
    if (!ClickNext) {
        UIWindowBase::PlayOnRevealAnimation(std::move(finish));
    } else if (finish) {
        finish();
    }
}

void LevelSummaryUI::CloseView() {
    UIWindowBase::CloseView();
    if (levelSummaryRewardLayer) {
        // Unsubscribes at closing instead of waiting for destruction, so a closed window no longer
        // reacts to the events.
        levelSummaryRewardLayer->OnCloseView();
    }
}

// Back does nothing while the buttons are locked; otherwise the record decides, and without an
// action the press has no effect.
void LevelSummaryUI::DoAndroidBack() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    if (baseCompleteUIData && baseCompleteUIData->AndroidBackAction) {
        baseCompleteUIData->AndroidBackAction(baseCompleteUIData.get());
    }
}

bool LevelSummaryUI::IsNeedInsertAds() const {
    return baseCompleteUIData && baseCompleteUIData->NeedShowInsertAds;
}

void LevelSummaryUI::HideBigStar() {
    Velmora::Play(animator.Get(), "Close");
}

// Fades and scales the button in over 18 frames' worth of time; OutBack overshoots full size a
// little before settling. With forceAni it starts from invisible and 0.7 scale, otherwise from
// wherever the node is now, so a button already fully shown hardly changes.
Routine LevelSummaryUI::PlayAnimationForBottomButton(Node& target, Action<> finish, bool forceAni) {
    const float kSeconds = Effect::SkeletonHelper::Frame2Time(18);
    Handle<Node> node{&target};
    if (auto* group = target.GetComponent<CanvasGroup>()) {
        if (forceAni) {
            group->alpha = 0;
        }
        Tweens::Alpha(*group, 1, kSeconds).SetEase(Ease::OutQuad);
    }
    if (forceAni) {
        target.SetScale(0.7f);
    }
    Tweens::Scale(target, 1.0f, kSeconds).SetEase(Ease::OutBack);
    co_await Seconds(kSeconds);
    // The node may be destroyed during the wait; the handle notices that where the plain reference
    // could not, and `finish` is then dropped.
    if (node && finish) {
        finish();
    }
}

VELMORA_COMPONENT(UILevelSummaryParamItem);
VELMORA_COMPONENT(LevelSummaryTitleLayer);
VELMORA_COMPONENT(LevelSummaryRewardLayer);
VELMORA_COMPONENT(LevelSummaryBottomButtonLayer);
VELMORA_COMPONENT(LevelSummaryUI);

} // namespace Velmora
