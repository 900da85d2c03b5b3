#pragma once

#include <vector>

#include "data/config/ConfigRecords.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class Button;
class Label;
class Node;
class PassController;
class PassMainDialogUI;
class ScrollView;
class Slider;
class SpriteImage;

/// The season pass's button on home: a key over the progress to the next pass level, a lock below its player level
/// and a red point while a reward waits. Earned keys land on it (`OnHit`), which commits them.
class PassHomeUIBtnUI : public Component {
public:
    void Init(Action<> action);
    void SetButtonState(bool state);
    void RefreshData();
    void OnHit();

    Handle<Button> btn;
    Handle<Node> red;
    Handle<Slider> ProgressBody;
    Handle<Node> lockObj;
    Handle<Node> ProgressBg;
    Handle<Node> particle;
    VELMORA_FIELDS(btn, red, ProgressBody, lockObj, ProgressBg, particle)
};

/// A pass level with a free reward (coins or experience) and two video rewards; its state picks what shows:
/// "Locked", "Unlocked", "Claimed", "ClaimedLeft", "ClaimedRight" and "Locked_Unlocked" as the level is reached.
class PassSmallRewardItem : public Component {
public:
    void InitData(const PassConfig& row, int level);
    const PassConfig& Config() const { return passConfig; }

    Handle<Node> freeCoinImg;
    Handle<Node> freeExpImg;
    Handle<Label> freeTxt;
    Handle<Button> freeBtn;
    Handle<Button> rvBtn;
    Handle<Label> rvCoinTxt;
    Handle<Label> rvExpTxt;
    Handle<Label> levelTxt;
    Handle<Animator> freeGou;
    Handle<Animator> rvGou;
    Handle<Animator> animator;
    VELMORA_FIELDS(freeCoinImg, freeExpImg, freeTxt, freeBtn, rvBtn, rvCoinTxt, rvExpTxt, levelTxt, freeGou, rvGou,
                   animator)

private:
    void OnFreeClicked();
    void OnRvClicked();
    void PlayClaimState();

    PassConfig passConfig;
    VELMORA_ACTIONS(OnFreeClicked, OnRvClicked)
};

/// A big pass level: a fish with coins and experience, one claim. Claiming shows the fish's window and closes the
/// pass.
class PassBigRewardItem : public Component {
public:
    void InitData(const PassConfig& row, int level, PassMainDialogUI* window);
    const PassConfig& Config() const { return passConfig; }

    Handle<SpriteImage> fishImg;
    Handle<Label> coinTxt;
    Handle<Label> expTxt;
    Handle<Node> coinImg;
    Handle<Node> expImg;
    Handle<Button> claimBtn;
    Handle<Label> levelTxt;
    Handle<Animator> claimedGou;
    Handle<Animator> animator;
    VELMORA_FIELDS(fishImg, coinTxt, expTxt, coinImg, expImg, claimBtn, levelTxt, claimedGou, animator)

private:
    void OnClaimClicked();

    PassConfig passConfig;
    PassMainDialogUI* mainDialog = nullptr;
    VELMORA_ACTIONS(OnClaimClicked)
};

/// The season pass: the level reached and its progress, the season's time left, the next fish level's panel, and
/// the season's levels as a scrolling list with their claims. Opened on a level-up it shows the progress from
/// before the deal and then plays the climb to the new level.
class PassMainDialogUI : public UIWindowBase {
public:
    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;
    void OnUpdate() override;
    /// Shows the touch mask while false.
    void SetEnabled(bool enabled);
    /// After a big claim: the window closes and the fish's window opens 2 s later.
    void AfterBigClaim(int fishId);
    /// The row of a level, null beyond the season.
    Node* RowOf(int level) const;
    int TierLevel() const { return tireLevel; }

    Handle<Label> leftTxt;
    Handle<Label> progressTxt;
    Handle<Slider> progressImg;
    Handle<Label> levelTxt;
    Handle<Label> nextLevelTxt;
    Handle<SpriteImage> nextFishImg;
    Handle<Label> nextFishTxt;
    Handle<Node> listViewContent;
    /// The ladder along the list: its rail, the rail's gold up to the levels reached, and the lock with its light in
    /// the gap under the last level reached.
    Handle<Node> mainProgressBg;
    Handle<Node> mainProgressImage;
    Handle<Node> lockLine;
    Handle<Node> lockLight;
    Handle<Node> touchMask;
    Handle<ScrollView> scrollRect;
    Handle<Animator> schedule;
    VELMORA_FIELDS(leftTxt, progressTxt, progressImg, levelTxt, nextLevelTxt, nextFishImg, nextFishTxt, listViewContent,
                   mainProgressBg, mainProgressImage, lockLine, lockLight, touchMask, scrollRect, schedule)

    /// From the top of the list: the middle of a level's badge, and the gap under a level (the top for level 0).
    float BadgeDepth(int level) const;
    float GapDepth(int level) const;
    /// How far down the ladder's gold reaches for the levels reached: the gap under the last one, or the last badge
    /// at the top level.
    float ReachedDepth(int level) const;

private:
    void Build();
    void PlaceLadder(int level);
    void UpdateTier();
    void SetProgress(int have, int need);
    Routine LevelUp();
    void OnCloseClicked2();
    void OnFaqClicked();
    void OnJumpClicked();
    void ScrollTo(int level, bool animated);

    PassController* pass = nullptr;
    bool isLevelUp = false;
    int shownLevel = 0;
    int tireLevel = 0;
    float lastScrollPos = -1;
    /// The list's top padding and the gap between its rows, as its layout places them.
    float listTop = 0;
    float rowGap = 0;
    /// The lock's light as the template draws it (read at the first opening), which the top level's fade takes down.
    float lockLightAlpha = -1;
    std::vector<Node*> rows;
    VELMORA_ACTIONS(OnCloseClicked2, OnFaqClicked, OnJumpClicked)
};

/// The pass's help: how keys come with won deals, how levels pay, and the fish at the big levels.
class PassFaqDialog : public UIWindowBase {
public:
    Handle<Button> closeBtn;
    VELMORA_FIELDS(closeBtn)

private:
    void OnClickClose();
    VELMORA_ACTIONS(OnClickClose)
};

} // namespace Velmora
