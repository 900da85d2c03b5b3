#pragma once

#include <memory>
#include <vector>

#include "ui/data/MiniGamePuzzleUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class Button;
class Label;
class Slider;
class SimpleCountDown;
class SpriteImage;
class StarRewardCycleChestItem;
struct MiniGamePuzzleEasyConfig;

/// The puzzle window: the picture's 36 slots, the fragment bar with its two chests, the picture's fish at the end
/// and the play-or-claim button. On opening it places the fragments won since the last visit one by one, then
/// claims each reached chest in turn; with the picture whole it offers the fish.
class MiniGamePuzzleUI : public UIWindowBase {
public:
    static constexpr int kSlotCount = 36;

    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;
    void OnReveal() override;
    void LockAllButton() override;
    void UnLockAllButton() override;

    /// The final fish is ready: two chests claimed and the last step claimable.
    bool FinalFishReady() const;

    Handle<Node> slotRoot;
    Handle<SpriteImage> finishedImage;
    Handle<Slider> progress;
    Handle<Label> progressText;
    Handle<Node> rewardStart;
    Handle<Node> rewardEnd;
    Handle<StarRewardCycleChestItem> chest1;
    Handle<StarRewardCycleChestItem> chest2;
    Handle<SpriteImage> finalFishIcon;
    /// Where the picture's fish swims on the spot at the end of the bar.
    Handle<Node> finalFishRoot;
    Handle<Button> finalFishBtn;
    Handle<Button> closeButton;
    Handle<Button> helpButton;
    Handle<Button> playButton;
    Handle<Label> playLabel;
    Handle<SimpleCountDown> countDown;
    Handle<Animator> animator;
    VELMORA_FIELDS(slotRoot, finishedImage, progress, progressText, rewardStart, rewardEnd, chest1, chest2,
                   finalFishIcon, finalFishRoot, finalFishBtn, closeButton, helpButton, playButton, playLabel,
                   countDown, animator)

private:
    void UpdateRewardItems();
    void UpdateFragments();
    void UpdateBottomButton();
    void ShowFinished();
    void SetProgress(int count);
    /// Puts the picture's fish, swimming, at the end of the bar; the icon stays for a fish without a row.
    void ShowProgressBarFinalFishIcon();
    SpriteImage* Slot(int index) const;
    Routine PlayProgress();
    void TryShowClaimUI();
    void ShowChestTip(int step, Node* above);
    void OnClickClose();
    void OnClickHelp();
    void OnClickPlay();
    void OnClickFinalFish();

    std::shared_ptr<MiniGamePuzzleUIData> record;
    MiniGamePuzzleCtrl* puzzle = nullptr;
    const MiniGamePuzzleEasyConfig* easy = nullptr;
    bool routineDone = false;
    /// The help opened over the first visit; the progress waits for it to close.
    bool helpFirst = false;
    /// Counts fish loads, so a view that arrives for an older one goes back to the pool.
    int fishFilling = 0;
    VELMORA_ACTIONS(OnClickClose, OnClickHelp, OnClickPlay, OnClickFinalFish)
};

} // namespace Velmora
