/*
 * Fills the result window from the record it is opened with and turns its buttons into a trip
 * home. InitExternalData takes the record and lays out the content; AfterOpen then plays the
 * opening while the buttons are locked. Continue starts GoHome directly, the video starts it
 * through a callback handed to the record, and GoHome ends in the record's OnClickBackHome. The
 * record is null when the data is of another kind, so each path that reads it checks first.
 */
#include "table/views/dialogs/RoundRewardDialog.h"

#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "home/logic/StarBoxCtrl.h"
#include "play/GameCtrl.h"
#include "table/views/dialogs/WindowRecord.h"
#include "ui/ViewNodes.h"
#include "ui/data/BaseCompleteData.h"
#include "ui/window/UIUtil.h"
#include "utils/TimeSpan.h"
#include "utils/ToolDateTime.h"

namespace Velmora {

namespace {

// Writes through a handle that may be unset, so a layout that lacks one of the labels still gets
// the others filled.
void Set(const Handle<Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

} // namespace

void RoundRewardDialog::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // The subclasses are listed because any_cast matches the stored type exactly: a shared pointer
    // to a subclass is not found as one to BaseCompleteData.
    baseCompleteUIData =
        WindowRecord<BaseCompleteData, MainCompleteUIData, DailyChallengeCompleteUIData, BetCompleteUIData>(data);
    InitContent();
}

int RoundRewardDialog::GetRecordType(const BaseCompleteData& record, LevelSummaryRecordParamType paramType) {
    // Time and Moves give 0 whatever the record holds; All is judged by the score alone, just as
    // Score is.
    if (paramType != LevelSummaryRecordParamType::Score && paramType != LevelSummaryRecordParamType::All) {
        return 0;
    }
    const int score = record.curLevelSummary.score;
    // The all-time best is tested first, or a score above both would count as today's only. With
    // bests of 500 and 300 today, 520 gives 2, 400 gives 1 and 300 gives 0.
    if (score > record.bestLevelSummary.score) {
        return 2;
    }
    return score > record.bestLevelSummaryToday.score ? 1 : 0;
}

void RoundRewardDialog::InitContent() {
    if (!baseCompleteUIData) {
        return;
    }
    const BaseCompleteData& record = *baseCompleteUIData;
    const TextConfigManager& texts = TextConfigManager::Instance();
    const int recordType = GetRecordType(record, LevelSummaryRecordParamType::Score);
    // Without a record the title's text is left as it was; the score moves up into its place
    // further down.
    switch (recordType) {
    case 1: Set(highScoreTitle, texts.GetText("Deal_Report_RecordToday")); break;
    case 2: Set(highScoreTitle, texts.GetText("Deal_Report_RecordHistory")); break;
    default: break;
    }
    Set(highScore, std::to_string(record.curLevelSummary.score));
    Set(scoreNum, std::to_string(record.curLevelSummary.score));
    Set(timeNum, ToolDateTime::GetTimeCountDownString(TimeSpan::FromSeconds(record.curLevelSummary.timeInSecond)));
    Set(moveNum, std::to_string(record.curLevelSummary.moves));
    Set(coinNum, std::to_string(record.addGoldCount));
    Set(expNum, std::to_string(record.addExpCount));
    Set(starNum, std::to_string(record.addStarCount));
    GameCtrl* game = GameCtrl::Instance();
    // The stars depend on the star box being enabled, not on the count, so an enabled box with 0
    // stars still shows them; the keys below go by their count.
    Show(starHolder, game && game->StarBox() && game->StarBox()->CheckEnabled());
    Set(keyNum, std::to_string(record.addKeyCount));
    Show(keyHolder, record.addKeyCount > 0);
    // Puzzle pieces and bingo balls share one slot, and the pieces win when the record carries
    // both.
    if (record.addPuzzleFragmentCount > 0) {
        Show(puzzleRoot, true);
        if (puzzleIcon) {
            UIUtil::SetSpriteByKey(puzzleIcon.Get(), "MiniGamePuzzle");
        }
        Set(puzzleNum, std::to_string(record.addPuzzleFragmentCount));
    } else if (record.addBingoBallCount > 0) {
        Show(puzzleRoot, true);
        if (puzzleIcon) {
            UIUtil::SetSpriteByKey(puzzleIcon.Get(), "MiniGameBingoBall");
        }
        Set(puzzleNum, std::to_string(record.addBingoBallCount));
    } else {
        Show(puzzleRoot, false);
    }
    if (rvBtn) {
        rvBtn->GetNode().SetActive(record.NeedShowRvBtn);
    }
    // Without the video the panel closes up under the rewards rather than leaving the button's band empty; without
    // a record the score takes the title's place rather than leaving its band empty.
    const float band = recordType > 0 ? 0 : kRecordBand;
    if (frame) {
        // The built height is read once and each later size is worked out from it, so filling the
        // window again does not shrink a frame already shortened. A built height of 900 without
        // video or record title becomes 900 - 136 - 76 = 688.
        if (frameHeight <= 0) {
            frameHeight = frame->Size().y;
        }
        frame->SetSize({frame->Size().x, frameHeight - (record.NeedShowRvBtn ? 0 : kVideoRowHeight) - band});
    }
    if (underRecordAt.empty()) {
        for (const Handle<Node>& node : underRecord) {
            // An unset node still takes an entry, which keeps the two lists matched by index.
            underRecordAt.push_back(node ? node->AnchoredPosition() : Vec2(0));
        }
    }
    for (size_t index = 0; index < underRecord.size() && index < underRecordAt.size(); ++index) {
        if (underRecord[index]) {
            // Counted from the built place, not the current one: the node stands 76 higher without
            // a record title and returns to its built place with one.
            underRecord[index]->SetAnchoredPosition(underRecordAt[index] + Vec2(0, band));
        }
    }
    const std::vector<std::string> times{std::to_string(record.rewardTimesByRv)};
    Set(rvMultiArrowNum, texts.GetText("Multiply_with_ad_times", times));
    Set(rvMultiBtnNum, texts.GetText("Multiply_with_ad_tips", times));
}

void RoundRewardDialog::AfterOpen() {
    UIWindowBase::AfterOpen();
    StartRoutine(StartPlayAnimation());
}

Routine RoundRewardDialog::StartPlayAnimation() {
    LockAllButton();
    // The same test as in InitContent, so the clip played agrees with the title that was filled
    // in.
    const bool isRecord =
        baseCompleteUIData && GetRecordType(*baseCompleteUIData, LevelSummaryRecordParamType::Score) > 0;
    if (animator) {
        animator->Play(isRecord ? "Open_2" : "Open");
    }
    co_await Seconds(kOpenSeconds);
    UnLockAllButton();
}

Routine RoundRewardDialog::GoHome() {
    // Locked for the length of the closing clip, so that a second tap cannot start another trip
    // home.
    LockAllButton();
    if (animator) {
        animator->Play("Out");
    }
    co_await Seconds(kOutSeconds);
    if (baseCompleteUIData) {
        // Called only after the clip's wait, so whatever the record does next does not cut the
        // animation short.
        baseCompleteUIData->OnClickBackHome(baseCompleteUIData.get());
    }
    UnLockAllButton();
}

void RoundRewardDialog::OnClickOk() {
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_common_click);
    StartRoutine(GoHome());
}

void RoundRewardDialog::OnClickRv() {
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_common_click);
    if (!baseCompleteUIData) {
        return;
    }
    if (baseCompleteUIData->NeedShowRvBtn) {
        // Going home is left to the callback: the window stays as it is until the record calls it.
        baseCompleteUIData->OnClickRewardVideo(baseCompleteUIData.get(), {this, [this] { StartRoutine(GoHome()); }});
    } else {
        baseCompleteUIData->OnClickTrialRvReward(baseCompleteUIData.get());
    }
}

// Adds the two buttons' own interactable flag to the base class's lock. UnLockAllButton must undo
// both halves, so a button added to one list belongs in the other too.
void RoundRewardDialog::LockAllButton() {
    UIWindowBase::LockAllButton();
    for (const Handle<Button>& button : {rvBtn, okBtn}) {
        if (button) {
            button->interactable = false;
        }
    }
}

void RoundRewardDialog::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    for (const Handle<Button>& button : {rvBtn, okBtn}) {
        if (button) {
            button->interactable = true;
        }
    }
}

void RoundRewardDialog::DoAndroidBack() {
    // The back key is ignored while the buttons are locked, as during the opening and the way out,
    // and when there is no record to answer it.
    if (GetCurrentButtonLockState() || !baseCompleteUIData) {
        return;
    }
    baseCompleteUIData->AndroidBackAction(baseCompleteUIData.get());
}

VELMORA_COMPONENT(RoundRewardDialog);

} // namespace Velmora
