#pragma once

#include <any>
#include <vector>

#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class Button;
class Label;
class PlayerInfoCtrl;
class SpriteImage;

/// One level marker of the level-up window: the level's number and a picture that says whether the level carries a
/// box and whether it is reached, played as "Icon|Box3|Box5" + "_" + "Normal|Finish".
class LevelUpRewardItem : public Component {
public:
    Handle<Label> txtLevel;
    Handle<Animator> animator;
    VELMORA_FIELDS(txtLevel, animator)

    void BindData(int level, int index, int playerLevel, bool hasReward, Action<int> onBoxClicked);
    void OnBoxClicked();

private:
    int index = 0;
    Action<int> onBoxClicked;
    VELMORA_ACTIONS(OnBoxClicked)
};

/// One reward panel of the level-up window: the level, its coins or the picture of what it gives, and how many deals
/// are still missing.
class LevelUpTabView : public Component {
public:
    Handle<Label> txtLevel;
    Handle<Node> coinGroup;
    Handle<Label> txtCoin;
    Handle<Label> txtDeals;
    /// A character's or a decoration's picture.
    Handle<Node> itemGroup;
    Handle<SpriteImage> imgItem;
    VELMORA_FIELDS(txtLevel, coinGroup, txtCoin, txtDeals, itemGroup, imgItem)

    void BindData(int level, const PlayerInfoCtrl& info);
};

/// The player-level window (107) in blocks of five levels: five markers over a progress bar and the panels of the
/// block's third and fifth level. Opened by the home queue at a level-up (Collect flies the reward home and then
/// lets the queue go on) or from the level bar (OK and close only).
class LevelUpDialog : public UIDialogBase {
public:
    void InitExternalData(const std::any& data) override;

    /// The level before the block the markers show: a player who just reached level 5 sees 1-5, one who looks at
    /// level 5 from the bar sees 5-9.
    static int BlockStart(int level, bool isLevelUp);
    /// The bar's share: a quarter a level of the block, plus the share of the next level already earned.
    static float BarShare(int level, int blockStart, float progress);
    /// Won deals still needed to reach `target` from `level` with `exp` earned toward the next level.
    static int NeedDeals(const PlayerInfoCtrl& info, int level, int exp, int target, int dealExp);

    void OnOkClicked();
    void OnCollectClicked();
    void OnBoxClicked(int index);

    Handle<Button> btnOk, btnCollect;
    Handle<Node> imgProgress, transRewardItems, transLevelUp;
    Handle<Label> txtCurLevel;
    Handle<LevelUpTabView> tab3View, tab5View;
    Handle<Animator> transTab;
    /// Plays "Open_02" at a level-up.
    Handle<Animator> openAnimator;
    VELMORA_FIELDS(btnOk, btnCollect, imgProgress, transRewardItems, transLevelUp, txtCurLevel, tab3View, tab5View,
                   transTab, openAnimator)

protected:
    void BindingViewVariable() override;

private:
    void FillViewData();
    /// Lets the home queue go on once the reward has flown, or at once when nothing flies.
    static void UnlockHomeUI();
    void FlyClimbRewards(const PlayerInfoCtrl& info, Node* from);

    std::vector<Handle<LevelUpRewardItem>> rewardItems;
    bool isLevelUp = false;
    float progressWidth = 0;
    VELMORA_ACTIONS(OnOkClicked, OnCollectClicked)
};

} // namespace Velmora
