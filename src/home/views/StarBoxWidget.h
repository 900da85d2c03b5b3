#pragma once

#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Velmora {

class Animator;
class HomeUI;
class Label;
class Node;
class SimpleCountDown;
class Slider;
class StarBoxCtrl;
struct StarBoxOneBoxUIData;

/// The text of an item a box gives besides its coins, by the item's class; empty for a class without one.
std::string StarBoxItemClassText(int itemId);
/// "{0}~{1}" of a coin range.
std::string StarBoxRange(int from, int to);

/// The bubble that tells what a coins-only box pays. Shown with a little spring, gone after 3 s.
class StarBoxWidgetTips1 : public Component {
public:
    Handle<Label> num;
    VELMORA_FIELDS(num)

    void Refresh(const StarBoxCtrl& ctrl);

private:
    RoutineHandle hide;
};

/// The bubble of a box that pays more than coins: the coin range, and either the item's kind or the extra coins.
class StarBoxWidgetTips2 : public Component {
public:
    Handle<Label> CoinsNum;
    Handle<Label> Coins2Num;
    Handle<Label> IconName;
    VELMORA_FIELDS(CoinsNum, Coins2Num, IconName)

    void Refresh(const StarBoxCtrl& ctrl);

private:
    RoutineHandle hide;
};

/// The star box as a picture with its star counter, progress bar and the countdown to the daily restart. One sits
/// in the home screen's star-box entrance, where it also plays the stars of the queue landing in the box and opens a
/// full box; the preview window holds copies that only show. Each picture carries an animator ("Win", "Appear"): a
/// box without one never opens.
class StarBoxWidget : public Component {
public:
    /// One picture per box id: element i shows box i + 1.
    std::vector<Handle<Node>> boxIcon;
    Handle<SimpleCountDown> refreshTxt;
    Handle<Label> ProgressNum;
    Handle<Slider> ProgressBody;
    Handle<Node> StarFX;
    Handle<StarBoxWidgetTips1> tips1;
    Handle<StarBoxWidgetTips2> tips2;
    VELMORA_FIELDS(boxIcon, refreshTxt, ProgressNum, ProgressBody, StarFX, tips1, tips2)

    /// `home` is none for the preview copies.
    void Init(HomeUI* home);
    void InitData();
    void Refresh();
    /// The level's stars have landed: the cache moves into the box and the bar fills.
    void OnHit(int addStarNum);
    /// Opens a full box 1 s after its "Win"; false when the box is not full or has no animator.
    bool TryGetReward();
    /// The reward window has closed: the next box appears, then its bubble.
    void CloseRewardAction();
    StarBoxCtrl* Ctrl() const { return starBoxCtrl; }
    Animator* CurrentAnimator() const { return anim.Get(); }

private:
    Routine AddProgressValue();
    void ShowTip();

    Handle<Animator> anim;
    StarBoxCtrl* starBoxCtrl = nullptr;
    Handle<HomeUI> homeUI;
    RoutineHandle filling;
    RoutineHandle pendingTip;
    RoutineHandle pendingOpen;
};

} // namespace Velmora
