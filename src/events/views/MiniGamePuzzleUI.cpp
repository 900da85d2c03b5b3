/*
 * Shows the puzzle picture and pays out its steps: two chests, then the fish. Opening draws the
 * state without the newly won pieces, which sit in the controller's cache; PlayProgress then drops
 * them in, moves the bar, empties the cache and passes control to TryShowClaimUI. That one claims
 * a chest per call and is called again when the window is revealed or a delay ends. Throughout,
 * GetFragmentCount(false) is the count already shown and GetFragmentCount(true) the one with the
 * cache. Once both chests are claimed and the last step is reached, the play button claims the
 * fish instead of starting play.
 */
#include "events/views/MiniGamePuzzleUI.h"

#include <algorithm>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/FishBehaviour.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteImage.h"
#include "events/logic/MiniGamePuzzleCtrl.h"
#include "events/views/StarRewardCycleChestItem.h"
#include "home/views/GlobalRewardsTip.h"
#include "home/views/SimpleCountDown.h"
#include "play/GameCtrl.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

constexpr int kTotal = MiniGamePuzzleCtrl::TOTAL_FRAGMENT_COUNT;

// Piece numbers start at 1, so PieceName(3, 5) gives "puzzle_3_5", which belongs in slot 4.
std::string PieceName(int pictureId, int k) {
    return "puzzle_" + std::to_string(pictureId) + "_" + std::to_string(k);
}

/// The fish's size at the end of the bar, in its 120-unit box.
constexpr float kFinalFishScale = 0.45f;

void Play(SoundConfigEnum sound) {
    SoundConfigManager::Instance().PlayAudio(sound);
}

} // namespace

void MiniGamePuzzleUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // A shared record is kept and stays common with the opener, while a plain one is copied into a
    // record of the window's own.
    if (const auto* shared = std::any_cast<std::shared_ptr<MiniGamePuzzleUIData>>(&data)) {
        record = *shared;
    } else if (const auto* plain = std::any_cast<MiniGamePuzzleUIData>(&data)) {
        record = std::make_shared<MiniGamePuzzleUIData>(*plain);
    } else {
        record = std::make_shared<MiniGamePuzzleUIData>();
    }
    puzzle = record->puzzleCtrl;
    easy = puzzle ? puzzle->GetCurEasyConfig() : nullptr;
    // With both flags down OnReveal does nothing extra until this opening has either shown the
    // help or finished its PlayProgress.
    routineDone = false;
    helpFirst = false;
    LockAllButton();
    if (countDown && puzzle) {
        countDown->Init(DateTime::FromUnixSeconds(puzzle->GetRecord().endTime), nullptr, 1, {},
                        TextConfigManager::Instance().GetText("countdown_finished"));
    }
    if (finishedImage) {
        finishedImage->GetNode().SetActive(false);
    }
    // Set before the skeleton fish is tried: the flat icon is hidden only when a skeleton is
    // found, so it remains as the picture if there is none.
    if (easy && finalFishIcon) {
        UIUtil::SetSpriteByKey(finalFishIcon.Get(), "fish_icon_" + std::to_string(easy->config.FishRewardId));
    }
    ShowProgressBarFinalFishIcon();
    UpdateRewardItems();
    UpdateFragments();
    UpdateBottomButton();
}

void MiniGamePuzzleUI::ShowProgressBarFinalFishIcon() {
    // Each call takes a new number and hands it to the loader, which tells this filling of the
    // root from earlier ones.
    ++fishFilling;
    if (finalFishRoot) {
        AASceneObjectPool::RecycleAllChildren(finalFishRoot.Get());
    }
    const AquariumController* aquarium = GameCtrl::Instance() ? GameCtrl::Instance()->Aquarium() : nullptr;
    const FishConfig* fish = aquarium && easy ? aquarium->GetFishConfig(easy->config.FishRewardId) : nullptr;
    if (!fish || fish->FishSkeleton.empty() || !finalFishRoot) {
        Debugger::LogDError("error in Load Puzzle SkeletonFish");
        return;
    }
    if (finalFishIcon) {
        finalFishIcon->GetNode().SetActive(false);
    }
    FishBehaviour::PlaceStillWhenLoaded(*this, fish->FishSkeleton, finalFishRoot, kFinalFishScale, fishFilling);
}

bool MiniGamePuzzleUI::FinalFishReady() const {
    // A claimed count of 2 means both chests are taken, so the step that can be claimed now is the
    // third, the fish.
    return puzzle && puzzle->GetRewardClaimedCount() == 2 && puzzle->CheckCanClaimReward();
}

SpriteImage* MiniGamePuzzleUI::Slot(int index) const {
    // A piece number of 0 arrives here as -1 and gives null, as does a child without a
    // SpriteImage; callers skip the slot then.
    if (!slotRoot || index < 0 || index >= static_cast<int>(slotRoot->Children().size())) {
        return nullptr;
    }
    return slotRoot->Children()[index]->GetComponent<SpriteImage>();
}

void MiniGamePuzzleUI::SetProgress(int count) {
    if (progress) {
        // Only the bar is capped; the text shows the count as it is, even above kTotal.
        progress->SetValue(std::min(1.f, static_cast<float>(count) / kTotal));
    }
    if (progressText) {
        progressText->SetText(std::to_string(count) + "/" + std::to_string(kTotal));
    }
}

void MiniGamePuzzleUI::UpdateRewardItems() {
    if (!puzzle || !easy) {
        return;
    }
    const int claimed = puzzle->GetRewardClaimedCount();
    const std::vector<std::vector<CommonRewardItemData>> steps{easy->reward1, easy->reward2};
    int i = 0;
    for (const Handle<StarRewardCycleChestItem>& chest : {chest1, chest2}) {
        if (chest) {
            const int cost = i < static_cast<int>(easy->costs.size()) ? easy->costs[i] : 0;
            // Counted without the cache, so a chest does not unlock before the pieces that pay for
            // it have dropped in.
            const bool reached = puzzle->GetFragmentCount(false) >= cost;
            // Claimed wins over the cost: with one step claimed the first chest is Claimed
            // whatever the count, and the second depends on its own cost.
            chest->SetData(cost, steps[i],
                           i < claimed ? RewardClaimState::Claimed
                                       : (reached ? RewardClaimState::Unlock : RewardClaimState::Lock));
            chest->SetTouchAction({this, [this](int chestId) {
                                       // Ids 0 and 1 both give step 0, the first chest; id 2 gives
                                       // step 1, the second.
                                       const int step = std::max(0, chestId - 1);
                                       ShowChestTip(step, &(step == 0 ? chest1 : chest2)->GetNode());
                                   }});
            if (rewardStart && rewardEnd) {
                // The chests stand at one and two thirds of the way: with ends at x 0 and 300 they
                // land at 100 and 200.
                const float t = std::min(1.f, (i + 1) / 3.f);
                const Vec2 from = rewardStart->LocalPosition();
                const Vec2 to = rewardEnd->LocalPosition();
                chest->GetNode().SetLocalPosition(from + (to - from) * t);
            }
        }
        ++i;
    }
    SetProgress(puzzle->GetFragmentCount(false));
}

void MiniGamePuzzleUI::UpdateFragments() {
    if (!puzzle || !easy) {
        return;
    }
    const int pictureId = easy->config.Id;
    const int total = puzzle->GetFragmentCount(true);
    const int got = puzzle->GetFragmentCount(false);
    for (int place = 0; place < kTotal; ++place) {
        // `place` is the order in which pieces are won and `k` the piece number found there, so
        // the picture need not fill from slot 0 upward.
        const int k = puzzle->GetFragmentItemIdByOrderIndex(place);
        SpriteImage* slot = Slot(k - 1);
        if (!slot) {
            continue;
        }
        // With 3 pieces shown and 5 in total, places 0 to 2 are visible, while 3 and 4 get their
        // sprite but stay hidden until PlayProgress switches them on.
        if (place < total) {
            UIUtil::SetSpriteByKey(slot, PieceName(pictureId, k));
        }
        slot->GetNode().SetActive(place < got);
    }
}

void MiniGamePuzzleUI::UpdateBottomButton() {
    const bool ready = FinalFishReady();
    if (playLabel) {
        playLabel->SetText(
            TextConfigManager::Instance().GetText(ready ? "Puzzle_PuzzleUI_ClaimBtn" : "Puzzle_PuzzleUI_PlayBtn"));
    }
    if (closeButton) {
        closeButton->GetNode().SetActive(!ready);
    }
}

void MiniGamePuzzleUI::ShowFinished() {
    if (finishedImage && easy) {
        // The active image also serves as the mark that the ending has been shown: TryShowClaimUI
        // checks it before calling this again.
        finishedImage->GetNode().SetActive(true);
        UIUtil::SetSpriteByKey(finishedImage.Get(), easy->config.FinishedBigImage);
    }
    Play(SoundConfigEnum::au_jigsawPiece_complete);
    if (animator) {
        animator->Play("Win");
    }
}

void MiniGamePuzzleUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    // Without a check callback the help counts as already read and the pieces drop at once.
    if (record->oneOffCheckTriggered && !record->oneOffCheckTriggered(OneOffEventType::MiniGamePuzzleShowDesUI)) {
        // The first visit reads the help first; the new pieces drop in and the chests pay once it is closed, so
        // the player sees them and no claim window opens over the help.
        helpFirst = true;
        TvUIMgr::Instance()->ShowView(GameViewConfigEnum::MiniGamePuzzleDesUI);
        if (record->oneOffTriggerEvent) {
            record->oneOffTriggerEvent(OneOffEventType::MiniGamePuzzleShowDesUI, true);
        }
        return;
    }
    StartRoutine(PlayProgress());
}

// Runs as a coroutine with the buttons locked until it ends. Each way out unlocks them before
// TryShowClaimUI, which takes a lock of its own for a claim; unlocking afterwards would undo that
// one.
Routine MiniGamePuzzleUI::PlayProgress() {
    LockAllButton();
    if (!puzzle || !easy) {
        UnLockAllButton();
        co_return;
    }
    const int cache = puzzle->GetFragmentCountOnlyCache();
    if (cache <= 0) {
        if (FinalFishReady()) {
            ShowFinished();
        }
        routineDone = true;
        UnLockAllButton();
        TryShowClaimUI();
        co_return;
    }
    co_await Seconds(0.2f);
    // Read while the cache is still full, so new pieces start at this place: with 4 shown and 2
    // cached, places 4 and 5 drop in.
    const int got = puzzle->GetFragmentCount(false);
    for (int i = 0; i < cache; ++i) {
        const int k = puzzle->GetFragmentItemIdByOrderIndex(got + i);
        Play(SoundConfigEnum::au_jigsawPiece_place);
        if (SpriteImage* slot = Slot(k - 1)) {
            // The piece drops into its slot from a little larger, settling with a small overshoot.
            Node& node = slot->GetNode();
            node.SetActive(true);
            // Six sizes at 0.03 s each take 0.18 s, and the last must be 1 to leave the piece at
            // its normal size.
            for (const float scale : {1.6f, 1.4f, 1.2f, 1.05f, 0.96f, 1.f}) {
                node.SetScale(scale);
                co_await Seconds(0.03f);
            }
        }
        co_await Seconds(0.2f);
    }
    co_await Seconds(0.3f);
    const int total = puzzle->GetFragmentCount(true);
    if (progress) {
        const float from = std::min(1.f, static_cast<float>(got) / kTotal);
        const float to = std::min(1.f, static_cast<float>(total) / kTotal);
        // Sixteen steps of 0.05 s, 0.8 s in all; going from 0.25 to 0.75, step 8 stands at 0.5.
        for (int step = 1; step <= 16; ++step) {
            progress->SetValue(from + (to - from) * step / 16.f);
            co_await Seconds(0.05f);
        }
    }
    SetProgress(total);
    // Comes after the drop has played and `total` is read, and before UpdateRewardItems, which
    // counts without the cache.
    puzzle->CleanFragmentCache();
    if (FinalFishReady()) {
        ShowFinished();
        co_await Seconds(1.5f);
    }
    co_await Seconds(0.2f);
    // Until this is set, a reveal in the middle of the drop does not start a claim.
    routineDone = true;
    UpdateRewardItems();
    UpdateBottomButton();
    UnLockAllButton();
    TryShowClaimUI();
}

void MiniGamePuzzleUI::OnReveal() {
    UIWindowBase::OnReveal();
    if (helpFirst) {
        // Lowered before the start, so later reveals go on to the claims and do not play the drop
        // again.
        helpFirst = false;
        StartRoutine(PlayProgress());
    } else if (routineDone) {
        TryShowClaimUI();
    }
}

void MiniGamePuzzleUI::TryShowClaimUI() {
    // Stops at two claimed steps because the third, the fish, is claimed through OnClickPlay.
    if (puzzle && puzzle->CheckCanClaimReward() && puzzle->GetRewardClaimedCount() < 2) {
        LockAllButton();
        Play(SoundConfigEnum::au_common_boxOpen);
        // Taken before the claim, so the window lists this step's rewards whatever ClaimCurReward
        // does to the current step.
        const std::vector<CommonRewardItemData> rewards =
            puzzle->GetCurRewardData().value_or(std::vector<CommonRewardItemData>{});
        if (puzzle->ClaimCurReward() && record->showClaimUI) {
            record->showClaimUI(rewards);
        }
        // A claim window covers this one and the next chest follows when it is revealed; without one, 1 s later.
        DelayCall(1, {this, [this] {
                          UnLockAllButton();
                          // While another window is still on top no further chest is claimed here;
                          // OnReveal carries on once this window shows again.
                          if (IsTop()) {
                              TryShowClaimUI();
                          }
                      }});
    } else if (FinalFishReady() && finishedImage && !finishedImage->GetNode().IsActiveSelf()) {
        // The second chest was the last step before the fish: the picture is whole now.
        ShowFinished();
    }
    // Done on every call, so chests, bar and play button also follow a claim that has just been
    // made.
    UpdateRewardItems();
    UpdateBottomButton();
}

void MiniGamePuzzleUI::ShowChestTip(int step, Node* above) {
    if (!puzzle || !easy || step >= static_cast<int>(easy->costs.size())) {
        return;
    }
    Play(SoundConfigEnum::au_common_click);
    // Counts the cached pieces too: a cost of 10 with 7 pieces in total puts "3" in the tip, even
    // before the last ones have dropped in.
    const int left = easy->costs[step] - puzzle->GetFragmentCount(true);
    const std::vector<CommonRewardItemData> rewards =
        puzzle->GetRewardDataByRewardIndex(step).value_or(std::vector<CommonRewardItemData>{});
    if (GlobalRewardsTip* tip = GlobalRewardsTip::Instance(); tip && above) {
        tip->ShowRewards(
            above->WorldPosition() + Vec2(0, 0.47f * 100), rewards,
            TextConfigManager::Instance().GetText("Puzzle_PuzzleUI_ChestUnlockTip", {std::to_string(left)}));
    }
}

void MiniGamePuzzleUI::OnClickFinalFish() {
    // The fish is the third step, at index 2, so three costs are needed before it can be read.
    if (!puzzle || !easy || easy->costs.size() < 3) {
        return;
    }
    // The tip shows only while pieces are missing; after that a tap on the fish does nothing, as
    // the claim is made with the play button.
    if (easy->costs[2] - puzzle->GetFragmentCount(true) > 0 && finalFishBtn) {
        ShowChestTip(2, &finalFishBtn->GetNode());
    }
}

void MiniGamePuzzleUI::OnClickClose() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    Play(SoundConfigEnum::au_common_click);
    CloseView();
}

void MiniGamePuzzleUI::OnClickHelp() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    Play(SoundConfigEnum::au_common_click);
    TvUIMgr::Instance()->ShowView(GameViewConfigEnum::MiniGamePuzzleDesUI);
}

void MiniGamePuzzleUI::OnClickPlay() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    Play(SoundConfigEnum::au_common_click);
    if (!FinalFishReady()) {
        if (record->playAction) {
            record->playAction();
        }
        return;
    }
    // Not released in this handler, so a second tap cannot ask for the fish again; the play path
    // above takes no lock.
    LockAllButton();
    if (record->claimFishAction && easy) {
        record->claimFishAction(easy->config.FishRewardId);
    }
}

void MiniGamePuzzleUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    // The chests and the fish button are not in this list, and their tips do not check the lock.
    for (const Handle<Button>& button : {closeButton, helpButton, playButton}) {
        if (button) {
            button->interactable = false;
        }
    }
}

void MiniGamePuzzleUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    for (const Handle<Button>& button : {closeButton, helpButton, playButton}) {
        if (button) {
            button->interactable = true;
        }
    }
}

VELMORA_COMPONENT(MiniGamePuzzleUI);

} // namespace Velmora
