#pragma once

#include <vector>

#include "economy/logic/DailyBonusCtrl.h"
#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class FishBehaviour;
class Button;
class Label;
class Node;
class SpriteImage;

/// What the seven-day bonus window works with: the bonus itself and the window controller's video and flights. The
/// opener fills it; a flight commits what the claim granted as a temporary balance.
struct DailyBonusDialogData {
    DailyBonusCtrl* bonus = nullptr;
    Callback<bool()> videoAvailable;
    /// Plays a rewarded video and tells whether it was watched to the end.
    Action<Action<bool>> playVideo;
    /// Start, amount, the multiplier to show, and what follows the first landing.
    Action<Node*, int, int, Action<>> flyCoins;
    Action<Node*, int> flyDiamonds;
    /// Whether the aquarium in use has room for a fish, asked before the claim places it.
    Callback<bool(int)> canTakeFish;
    /// A claimed fish and whether it had room, for the fish reward window.
    Action<int, bool> fishClaimed;
    /// Whether the player has ever had the fish, for the "new" mark of a fish day.
    Callback<bool(int)> isHaveFish;
};

/// One day of the seven-day bonus: the day's title and its coins (or fish) while it waits, the same with a check once
/// claimed. Its animator plays "Normal" while it waits and "Completed" as it is claimed; the glow shows only on the
/// day that can be claimed.
class DailyBonusItem : public Component {
public:
    /// The size of a day's swimming fish against its aquarium size.
    static constexpr float FISH_SCALE = 0.55f;

    Handle<Node> normalNode;
    Handle<Node> normalCoinNode;
    Handle<Node> normalFishNode;
    Handle<Label> bonusNum;
    Handle<Label> dayTitle;
    Handle<Node> normalParticle;
    Handle<SpriteImage> fishIcon;
    Handle<Node> newNode;
    Handle<Node> normalFishParticle;
    Handle<Node> completedNode;
    Handle<Node> completedCoinNode;
    Handle<Node> completedFishNode;
    Handle<Label> completeBonusNum;
    Handle<SpriteImage> completedFishIcon;
    Handle<Animator> animator;
    /// Where a fish day's fish swims on the spot while the day waits.
    Handle<Node> fishRoot;
    /// Layouts with titles and marks of their own; a cell whose layouts share one title binds `dayTitle` only.
    Handle<Label> fishTitle;
    Handle<Label> completeDayTitle;
    Handle<Label> completedFishTitle;
    Handle<SpriteImage> completeCoinIcon;
    Handle<Node> completedNewNode;
    VELMORA_FIELDS(normalNode, normalCoinNode, normalFishNode, bonusNum, dayTitle, normalParticle, fishIcon, newNode,
                   normalFishParticle, completedNode, completedCoinNode, completedFishNode, completeBonusNum,
                   completedFishIcon, animator, fishRoot, fishTitle, completeDayTitle, completedFishTitle,
                   completeCoinIcon, completedNewNode)

    void Init(const DailyRewardConfig& row, DailyBonusCtrl* bonus, Callback<bool(int)> isHaveFish = {});
    /// The fish view swimming in the cell, if one has come.
    FishBehaviour* Fish() const { return fish.Get(); }
    void Refresh();
    /// Shows the claimed layout and plays "Completed".
    void PlayClaimAnimation();
    const DailyRewardConfig& Row() const { return row; }

private:
    void FillCompleted();
    static void ShowFish(SpriteImage* image, int fishId);
    /// Shows the row's fish swimming under `fishRoot`, asking the pool for it when none of that fish is there.
    void LoadFish();
    void ReleaseFish();

    DailyRewardConfig row;
    DailyBonusCtrl* bonus = nullptr;
    Callback<bool(int)> isHaveFish;
    Handle<FishBehaviour> fish;
    /// Counts the loads, so that a fish arriving for an earlier fill goes back.
    int loading = 0;
};

/// The seven-day bonus window (114): seven day cells of the current round, a collect button that claims today (or,
/// once claimed, closes), a video button that doubles today's coins, and the time left until tomorrow. It checks the
/// day as it opens and every second while open, so midnight moves it on without reopening it.
class DailyBonusDialog : public UIWindowBase {
public:
    static constexpr int coinMultiples = DailyBonusCtrl::kVideoCoinMultiples;
    /// How far inside tomorrow's cell the next-day tip's arrow points.
    static constexpr float kTipInset = 10;

    Handle<Button> closeBtn;
    Handle<Button> collectionBtn;
    Handle<Label> btnText;
    Handle<Button> rvBtn;
    Handle<Label> countDownText;
    std::vector<Handle<DailyBonusItem>> bonusList;
    Handle<Animator> animator;
    VELMORA_FIELDS(closeBtn, collectionBtn, btnText, rvBtn, countDownText, bonusList, animator)

    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;
    void AfterClose() override;
    void LockAllButton() override;
    void UnLockAllButton() override;

    /// Once a second: the count-down, and a new day's content.
    void CountDown();

private:
    void RefreshContent();
    void RefreshButtonText();
    void ShowVideoButton(bool show);
    void ShowNextDayTip();
    void OnClickCollect();
    void OnClickClose();
    void OnClickRv();
    void OnVideoFinished(bool watched);
    DailyBonusItem* TodayCell();
    void WriteClaim();
    void FlyRewards(DailyBonusItem* cell, const std::map<int, CommonRewardItemData>& rewards, int multiples);
    void SetButtons(bool on);

    DailyBonusDialogData uiData;
    DateTime curDate;
    bool isRvSuccess = false;
    bool ticking = false;
};

} // namespace Velmora
