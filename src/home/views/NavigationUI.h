#pragma once

#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/Routine.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class BaseButtonColtroller;
class BaseProgressBarUIController;
class CanvasGroup;
class Label;
class NormalButtonController;
class RedPointItem;
class SpriteImage;
struct NavigationUIData;

VELMORA_ENUM(NavigationBtnType, Aquarium = 0, FishShop = 1, Home = 2, Calendar = 3, Count = 4);
VELMORA_ENUM(NivagationBtnState, None = 0, Normal = 1, Select = 2);

/// A small bubble over a tab with the icon of something new. Its flag changes at once; the picture and the fade
/// may come later.
class NavigationBubbleView : public Component {
public:
    Handle<SpriteImage> icon;
    Handle<CanvasGroup> canvasGroup;
    VELMORA_FIELDS(icon, canvasGroup)

    void Show(const std::string& iconName, float duration);
    void Hide(float duration);
    bool CheckIsShow() const { return isShow; }

private:
    bool isShow = false;
    Tween fade;
};

/// One tab of the navigation bar: narrow with its icon, or wide with its name when selected.
class NavigationBtn : public Component {
public:
    static constexpr float kWidth = 126;
    static constexpr float kSelectedWidth = 246;
    static constexpr float kHeight = 125;

    Handle<BaseButtonColtroller> clickBtn;
    Handle<Node> rectTransform;
    Handle<Node> iconLayer;
    Handle<Node> iconBgNormal;
    Handle<Node> iconBgSelect;
    Handle<RedPointItem> redPointItem;
    Handle<Label> textName;
    Handle<Animator> innerAnimator;
    VELMORA_FIELDS(clickBtn, rectTransform, iconLayer, iconBgNormal, iconBgSelect, redPointItem, textName,
                   innerAnimator)

    void Init(NavigationBtnType type, Action<> click);
    void SetSelect(bool selected, bool animated);
    void HideHighlight() { isSelectInView = NivagationBtnState::Normal; }
    void SetBtnName(const std::string& text);
    void ShowRedPoint(bool show, int number = 0);
    void SetButtonEnable(bool enabled);
    NavigationBtnType BtnType() const { return btnType; }
    NivagationBtnState State() const { return isSelectInView; }

private:
    NavigationBtnType btnType = NavigationBtnType::Count;
    NivagationBtnState isSelectInView = NivagationBtnState::None;
    Vec2 iconLayerPosNormal{0};
    Tween sizeTween;
};

/// The bottom tab bar (41): aquarium, fish shop, home and calendar. The selected tab is wide and named; on the home
/// tab a start button takes the home tab's place, with a tip or a pointing hand above it. Bubbles over the tabs show
/// what was just unlocked.
class NavigationUI : public UIWindowBase {
public:
    static constexpr float kMoveSeconds = 0.15f;
    static constexpr float kArrowTipSeconds = 3.2f;

    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;
    void OnReveal() override;
    void LockAllButton() override;
    void UnLockAllButton() override;
    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& e) override;

    void SetCurrentSelectBtn(NavigationBtnType tab, bool animated);
    NavigationBtnType CurrentTab() const { return currentBtnType; }
    Node* GetFlyTargetPoint() const { return flyCollectPoint.Get(); }
    Node* GetFlyTargetPoint(NavigationBtnType tab) const;
    bool CheckIsCommonBubbleTipShow(NavigationBtnType tab) const;
    bool CheckHasEnteredView(int windowId) const;
    void SetOceanTourProgress(float fraction);
    void ShowCommonBubbleTip(bool show, bool animated, NavigationBtnType tab, int id);
    void ShowAquariumSpecialTip(const std::string& iconName);
    /// The bubble for the time-limited aquarium that is due, as home shows it, unless the aquarium tab is current.
    void ShowDueAquariumSpecialTip();
    void HideAquariumSpecialTip();
    void RefreshStartMainLevelTip(bool forceHide);
    void UpdateContent();
    void RefreshRedPoints();
    /// The tabs' anchors and separators after a selection, for the layout's checks.
    float AnchorX(NavigationBtnType tab) const;
    float SeparatorX(int index) const;

    std::vector<Handle<Node>> navigationBtnPointList;
    std::vector<Handle<NavigationBtn>> navigationBtnList;
    std::vector<Handle<Node>> navigationLineList;
    Handle<Node> selectBg;
    Handle<Label> challengeText;
    std::vector<Handle<Node>> challengeProgressPointList;
    Handle<BaseProgressBarUIController> oceanTourProgress;
    std::vector<Handle<NavigationBubbleView>> bubbles;
    Handle<NormalButtonController> btnStartMainLevel;
    Handle<Node> flyCollectPoint;
    Handle<Node> collectionArrowTipPoint;
    Handle<Animator> homeTipAnimator;
    Handle<Node> guideHandItem;
    Handle<NavigationBubbleView> aquariumSpecialTip;
    VELMORA_FIELDS(navigationBtnPointList, navigationBtnList, navigationLineList, selectBg, challengeText,
                   challengeProgressPointList, oceanTourProgress, bubbles, btnStartMainLevel, flyCollectPoint,
                   collectionArrowTipPoint, homeTipAnimator, guideHandItem, aquariumSpecialTip)

protected:
    void OnUpdate() override;

private:
    NavigationBtn* Tab(NavigationBtnType tab) const;
    void OnTabClicked(NavigationBtnType tab);
    void OnStartClicked();
    void ShowCollectionArrowTip();
    Routine ShowHandWhenFree();
    void SetButtonsEnabled(bool enabled);

    std::shared_ptr<NavigationUIData> uiData;
    NavigationBtnType currentBtnType = NavigationBtnType::Count;
    bool willShowHandItem = false;
    std::set<NavigationBtnType> hasEnteredNavigationViews;
    float selectBgPosInY = 0;
    RoutineHandle handRoutine;
};

} // namespace Velmora
