/*
 * Shows the level's running figures and, on a win, animates them to their end. Init stores the
 * play controller and the screen before it resets and lays out the bar, because the layout reads
 * both. During play the setters write straight into the labels and keep the last time and score;
 * OnLevelPass starts its tweens from those two and takes over the clock. Bet gold has a shown
 * value and a target, which UpdatePerSecond brings together. The score, time, bet fade and bet
 * count each have one tween handle, killed before a new tween takes its place.
 */
#include "table/views/level/GameUITopInfo.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/config/SolitaireArtConfigMgr.h"
#include "economy/logic/ItemHelper.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "framework/Components.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/BasePlayCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/MultiTimesRvInLevelController.h"
#include "table/views/level/BaseGameUI.h"
#include "tools/logic/BackDoorCtrl.h"
#include "ui/data/BaseGameUIData.h"
#include "utils/TextFormat.h"
#include "utils/TimeSpan.h"
#include "utils/ToolDateTime.h"

namespace Velmora {

namespace {

// Whole seconds, rounded down and never below zero: 59.9 shows as 59 s, and -0.5 as 0.
std::string Clock(float seconds) {
    return ToolDateTime::GetTimeCountDownString(TimeSpan::FromSeconds(std::max(0.0f, std::floor(seconds))));
}

} // namespace

void GameUITopInfo::OnCreate() {
    if (EventComponent* events = GameMain::Event()) {
        events->RegisterObserver(this);
    }
}

void GameUITopInfo::Init(BasePlayCtrl* newPlayCtrl, BaseGameUI* newGameUI) {
    playCtrl = newPlayCtrl;
    gameUI = newGameUI;
    ResetAllValues();
    const BaseGameUIData* record = newGameUI ? newGameUI->BaseUIData() : nullptr;
    // Without a record the timer is shown; the same default shows the corner buttons in
    // InitBeforeAppear.
    ShowTimer(!record || record->isShowTimer);
    InitBeforeAppear();
}

void GameUITopInfo::InitBeforeAppear() {
    if (contentCG) {
        contentCG->alpha = 0;
    }
    const BaseGameUIData* record = gameUI ? gameUI->BaseUIData() : nullptr;
    const bool corners = !record || !record->isTutorialLevel;
    for (const Handle<Button>& button : {btnSetting, btnCollect}) {
        if (button) {
            button->GetNode().SetActive(corners);
        }
    }
    const bool isBet = playCtrl && playCtrl->GameMode() == SolitaireMode::Bet;
    if (allBetContentCG) {
        allBetContentCG->GetNode().SetActive(isBet);
    }
    if (layoutGroup) {
        layoutGroup->spacing = static_cast<float>(isBet ? layoutIntervalTight : layoutIntervalLoose);
        Node& row = layoutGroup->GetNode();
        // Only x depends on the mode; y stays as the layout has it.
        row.SetLocalPosition(
            {static_cast<float>(isBet ? infoLeftPosBetInX : infoLeftPosNormalInX), row.LocalPosition().y});
    }
}

void GameUITopInfo::ResetAllValues() {
    // The tweens go first: a count left over from the previous level would write its numbers over
    // the zeros set below.
    scoreTween.Kill();
    timeTween.Kill();
    if (timeValueText) {
        timeValueText->SetText(Clock(0));
    }
    if (ScoreValueText) {
        ScoreValueText->SetText("0");
    }
    if (moveValueText) {
        moveValueText->SetText("0");
    }
    if (progress) {
        progress->SetValue(0, false);
    }
    betFade.Kill();
    betCount.Kill();
    betGoldValueInView = 0;
    betGoldValueTarget = 0;
    levelDurationInView = 0;
    scoreInView = 0;
    finalScore = 0;
    // Hands the clock back to SetTimeOnUpdate, which leaves the label alone while this is set.
    isLevelPassInView = false;
    if (debugInfoLayer) {
        const GameCtrl* game = GameCtrl::Instance();
        const BackDoorCtrl* backDoor = game ? game->BackDoor() : nullptr;
        // The debug line starts each level as the back door setting has it, hidden when there is
        // no game controller; the "show_level_seed_info" event can change it later.
        debugInfoLayer->SetActive(backDoor && backDoor->GetIsShowLevelSeedInfo());
    }
}

void GameUITopInfo::SetTimeOnUpdate(float durationTime) {
    levelDurationInView = durationTime;
    // The duration is recorded in any case, but after a win the label belongs to the countdown
    // tween, and writing here would make the clock jump between the two values.
    if (!isLevelPassInView && timeValueText) {
        timeValueText->SetText(Clock(durationTime));
    }
}

void GameUITopInfo::SetScore(int score) {
    scoreInView = score;
    if (ScoreValueText) {
        ScoreValueText->SetText(std::to_string(score));
    }
}

void GameUITopInfo::SetMoveStepCount(int stepCount) {
    if (moveValueText) {
        moveValueText->SetText(std::to_string(stepCount));
    }
}

void GameUITopInfo::SetSolitaireDebugInfo(int curLevel, int hardLevel, bool isDraw3, int seed) {
    if (!seedText) {
        return;
    }
    const GameCtrl* game = GameCtrl::Instance();
    // A main deal drawing three counts its own levels: the draw-three wins so far, plus this one.
    int shownLevel = curLevel;
    const PlayerInfoCtrl* info = game ? game->PlayerInfo() : nullptr;
    if (isDraw3 && info && playCtrl && playCtrl->GameMode() == SolitaireMode::Main) {
        // With 12 draw-three wins in main mode this shows 13, whatever curLevel is; the line
        // prints both numbers.
        shownLevel = info->GetWinTotalCount(SolitaireMode::Main, true) + 1;
    }
    std::string line = FormatText("{0}({1})\n{2}\n{3}\n{4}\n", curLevel, shownLevel,
                                  std::string(EnumName(static_cast<SolitaireHardLevel>(hardLevel))),
                                  isDraw3 ? "draw3" : "draw1", seed);
    if (const MultiTimesRvInLevelController* offer = game ? game->MultiTimesRvInLevelCtrl() : nullptr) {
        line += FormatText("{0}-{1}-{2}", offer->LevelInCd(), offer->MissTimes(),
                           std::string(EnumName(offer->RewardType())));
    }
    seedText->SetText(line);
}

void GameUITopInfo::UpdatePerSecond() {
    if (betGoldValueInView < static_cast<float>(betGoldValueTarget)) {
        // The last step is clamped so the roll lands on the target: with betTimes 10 and a target
        // of 25 the label goes 10, 20, 25. A target at or below the shown value changes nothing
        // here.
        betGoldValueInView =
            std::min(betGoldValueInView + static_cast<float>(betTimes), static_cast<float>(betGoldValueTarget));
        ShowBetGold();
    }
    const BaseGameUIData* record = gameUI ? gameUI->BaseUIData() : nullptr;
    if (collectRedPoint && record) {
        // Asked again on every call, so the dot follows the record's answer without an event of
        // its own.
        collectRedPoint->SetActive(record->CheckRedPointInCollectionBtn());
    }
}

void GameUITopInfo::ShowProgress(float score) {
    if (!progress || !playCtrl) {
        return;
    }
    const int third = playCtrl->GetStarScoreCost(3);
    // The share of the third star's score, capped at a full bar: with a cost of 3000, a score of
    // 1500 gives 0.5 and 4000 gives 1. A cost of zero or less leaves the bar empty instead of
    // dividing by it.
    progress->SetValue(third > 0 ? std::min(1.0f, score / static_cast<float>(third)) : 0.0f, false);
}

void GameUITopInfo::OnLevelPass(int /*scoreForMove*/, float /*levelDurationTime*/) {
    // Set before the tweens start, so that a frame update can't write the running time over the
    // countdown.
    isLevelPassInView = true;
    const float countTime =
        SolitaireArtConfigMgr::GetValueByKey<float>(SolitaireArtConfigEnum::Win_ScoreForTimeProgressDuration);
    // The final score is worked out from the duration the bar last showed and the deal's moves.
    finalScore = playCtrl
                     ? playCtrl->GetLevelScoreTotal(static_cast<int>(levelDurationInView), playCtrl->GetMoveStepCount())
                     : scoreInView;
    const int from = scoreInView;
    scoreTween.Kill();
    timeTween.Kill();
    // One value drives both the progress bar and the number, so they stay in step through the
    // whole count.
    scoreTween = Tweens::Value<float>(GetNode(), static_cast<float>(from), static_cast<float>(finalScore), countTime,
                                      [this](float value) {
                                          ShowProgress(value);
                                          if (ScoreValueText) {
                                              ScoreValueText->SetText(std::to_string(static_cast<int>(value)));
                                          }
                                      });
    // Ends on the exact final score, whatever fraction the last step left. scoreInView changes
    // only here, so until the count ends ScoreInView() still gives the score from before it, while
    // FinalScore() already gives the result.
    scoreTween.OnComplete({this, [this] {
                               ShowProgress(static_cast<float>(finalScore));
                               scoreInView = finalScore;
                               if (ScoreValueText) {
                                   ScoreValueText->SetText(std::to_string(finalScore));
                               }
                           }});
    // Runs for the same time as the score count, so the clock reaches zero as the score reaches
    // its final value.
    timeTween = Tweens::Value<float>(GetNode(), levelDurationInView, 0.0f, countTime, [this](float value) {
        if (timeValueText) {
            timeValueText->SetText(Clock(value));
        }
    });
    timeTween.OnComplete({this, [this] {
                              if (timeValueText) {
                                  timeValueText->SetText(Clock(0));
                              }
                          }});
}

void GameUITopInfo::ShowTopBar(bool isShow, bool withAni) {
    // Without animation only the node is switched; opacity, the bet figures and the bet fade are
    // left as they are.
    if (!withAni) {
        GetNode().SetActive(isShow);
        return;
    }
    // Hiding needs an active node too, or the fade-out could not be seen.
    GetNode().SetActive(true);
    if (isShow) {
        UpdateBetInfo();
    }
    // The bet content follows the bar's fade again: in full when showing, from where it stands when hiding.
    betFade.Kill();
    if (allBetContentCG) {
        allBetContentCG->ignoreParentGroups = false;
        if (isShow) {
            allBetContentCG->alpha = 1;
        }
    }
    // The animator has precedence; the direct alpha is the fallback for a bar that has none, and
    // it changes without a fade.
    if (animator) {
        animator->SetEnabled(true);
        animator->Play(isShow ? "Appear" : "Disappear");
    } else if (contentCG) {
        contentCG->alpha = isShow ? 1.0f : 0.0f;
    }
}

void GameUITopInfo::SetAllButtonEnable(bool isEnable) {
    for (const Handle<Button>& button : {btnSetting, btnCollect}) {
        if (button) {
            // This only stops the buttons from reacting; whether they are visible is settled in
            // InitBeforeAppear.
            button->interactable = isEnable;
        }
    }
}

void GameUITopInfo::UpdateBetInfo() {
    betGoldValueTarget = playCtrl ? playCtrl->GetBetRewardOfGold() : 0;
    if (betRewardStar) {
        betRewardStar->SetText(std::to_string(playCtrl ? playCtrl->GetBetRewardOfStar() : 0));
    }
    // Redraws the gold at its present value, not at the new target; UpdatePerSecond does the
    // rolling.
    ShowBetGold();
}

void GameUITopInfo::ShowBetGold() {
    if (betRewardGold) {
        betRewardGold->SetText(std::to_string(static_cast<int>(betGoldValueInView)));
    }
}

void GameUITopInfo::ShowAllBetContent(bool isShow, bool withAni) {
    if (!allBetContentCG) {
        return;
    }
    betFade.Kill();
    // Cuts the content loose from the bar's own fade, so it can be hidden while the bar stays or
    // the other way round. It stays loose until an animated ShowTopBar ties it back.
    allBetContentCG->ignoreParentGroups = true;
    const float alpha = isShow ? 1.0f : 0.0f;
    if (withAni) {
        betFade = Tweens::Alpha(*allBetContentCG, alpha, 0.2f);
    } else {
        allBetContentCG->alpha = alpha;
    }
}

void GameUITopInfo::StartBeCollectedBetReward(int itemId) {
    // The count starts from what the label says rather than from betGoldValueInView, so it begins
    // at the number the player sees.
    int shown = 0;
    if (betRewardGold) {
        // The text may already carry the sign of an earlier count.
        const std::string& text = betRewardGold->text;
        // std::from_chars does not accept a leading plus, so "+120" is read from the 1 on and
        // gives 120. Text that does not start with a number leaves the start value at 0.
        const char* first = text.data() + (text.starts_with('+') ? 1 : 0);
        std::from_chars(first, text.data() + text.size(), shown);
    }
    // Any other item leaves both labels untouched.
    if (itemId == ItemConst::GoldID) {
        AddItemCountOneByOne(ItemConst::GoldID, shown, 0, 0.4f);
    }
}

void GameUITopInfo::AddItemCountOneByOne(int itemId, int fromValue, int targetValue, float durationTime) {
    // Every id other than the star's counts on the gold label.
    const Handle<Label> label = itemId == ItemConst::Star ? betRewardStar : betRewardGold;
    if (!label) {
        return;
    }
    // Stars and gold share this one tween, so starting a count on one label stops a count still
    // running on the other.
    betCount.Kill();
    const auto show = [label](int value) {
        if (label) {
            label->SetText(FormatText("+{0}", value));
        }
    };
    betCount = Tweens::CountUp(GetNode(), fromValue, targetValue, durationTime, show);
    // Writes the target once more at the end, so the label can't be left on an in-between value.
    betCount.OnComplete({this, [show, targetValue] { show(targetValue); }});
}

void GameUITopInfo::ShowTimer(bool show) {
    if (timeLabel) {
        timeLabel->SetActive(show);
    }
}

void GameUITopInfo::OnClickSetting() {
    if (const BaseGameUIData* record = gameUI ? gameUI->BaseUIData() : nullptr) {
        record->OnClickSetting();
    }
}

void GameUITopInfo::OnClickCollection() {
    if (const BaseGameUIData* record = gameUI ? gameUI->BaseUIData() : nullptr) {
        record->OnClickCollection();
    }
}

std::vector<std::string> GameUITopInfo::ListEventInterests() {
    // "keyboard_up" is subscribed to, but HandleEvent has no branch for it and lets it pass.
    return {"ui_gameplay_refresh_showtimer", "keyboard_up", "show_level_seed_info", "ui_show_quit_confirm_bet",
            "ui_CLOSE_quit_confirm_bet"};
}

void GameUITopInfo::HandleEvent(EventData& e) {
    if (e.Name() == "ui_show_quit_confirm_bet" || e.Name() == "ui_CLOSE_quit_confirm_bet") {
        // The bet content makes way at once while the quit question is open and returns when it
        // closes.
        ShowAllBetContent(e.Name() == "ui_CLOSE_quit_confirm_bet", false);
        return;
    }
    if (e.Name() == "show_level_seed_info") {
        // The pointer form of any_cast gives null for a body that is not a bool, so such an event
        // is ignored rather than throwing.
        if (const bool* show = std::any_cast<bool>(&e.Body()); show && debugInfoLayer) {
            debugInfoLayer->SetActive(*show);
        }
        return;
    }
    if (e.Name() == "ui_gameplay_refresh_showtimer") {
        if (const bool* show = std::any_cast<bool>(&e.Body())) {
            if (BaseGameUIData* record = gameUI ? gameUI->BaseUIData() : nullptr) {
                // Kept in the record as well, because Init reads the timer setting from there and
                // would otherwise bring back the old one.
                record->isShowTimer = *show;
            }
            ShowTimer(*show);
        }
    }
}

VELMORA_COMPONENT(GameUITopInfo);

} // namespace Velmora
