#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/SpriteImage.h"

namespace Velmora {

class RedPointItem;
class SimpleCountDown;

/// The invisible face that catches a button's taps: switching it off switches the button off.
class TransparentButton : public HitArea {
protected:
    void OnCreate() override { color = Color::Clear(); }
};

/// The base of every tappable control of the windows: one bound action, the common click sound (which a button can
/// mute), a switch that stops it taking taps, and a reset to its normal look. The window binds the action each time
/// it gets its data; binding again replaces it. A button bound to nothing is silent.
class BaseButtonColtroller : public Component {
public:
    Handle<Node> animTarget;
    Handle<Button> clickButton;
    Handle<TransparentButton> clickArea;
    bool raycastControlBtn = false;
    VELMORA_FIELDS(animTarget, clickButton, clickArea, raycastControlBtn)

    virtual void Init(Action<> action) { SetInitInfo(std::move(action), true); }
    virtual void Init(Action<> action, bool clickAudioState) { SetInitInfo(std::move(action), clickAudioState); }
    virtual void PlayAnim() {}
    virtual void SetButtonState(bool raycaseState);
    virtual void ResetToBaseState();
    void SetInitInfo(Action<> targetClickButtonCallback, bool clickAudioState);
    void IsMuteButton(bool muteState) { clickAudio = !muteState; }
    static void SetTargetObjState(Node* obj, bool state);
    /// What a tap does: the click sound, then the action; nothing without an action.
    void OnClick();
    bool TakesTaps() const { return clickArea && clickArea->raycastTarget; }

protected:
    Action<> clickButtonCallback;
    bool clickAudio = true;
    VELMORA_ACTIONS(OnClick)
};

class EventButtonController : public BaseButtonColtroller {};

/// The wait dialog's close button: the plain base, with nothing of its own.
class WaitDialogCloseUIBtn : public BaseButtonColtroller {};

/// A button with a count and a slider image filled to a fraction.
class EventAndSliderButtonController : public BaseButtonColtroller {
public:
    Handle<Label> countLabel;
    Handle<SpriteImage> sliderImage;
    VELMORA_FIELDS_AFTER(BaseButtonColtroller, countLabel, sliderImage)

    void SetProgress(int curValue, int maxValue, bool needAnim);
    /// Capped at 1 (and not below), as a 0.2 s fill when asked.
    void RefreshSliderState(float value, bool needAnim);
    void SetDisplayCount(int displayCount, bool isShowWhenZero);

private:
    Tween fill;
};

class EventAndTextButtonController : public BaseButtonColtroller {
public:
    Handle<Label> buttonInfoLabel;
    VELMORA_FIELDS_AFTER(BaseButtonColtroller, buttonInfoLabel)

    void RefreshText(const std::string& info);
};

class EventAndTipButtonController : public BaseButtonColtroller {
public:
    Handle<Node> tipIcon;
    VELMORA_FIELDS_AFTER(BaseButtonColtroller, tipIcon)

    void RefreshTipState(bool state) { SetTargetObjState(tipIcon, state); }
};

/// A button whose second layer follows the press of its first.
class EventButtonOfSyncController : public BaseButtonColtroller {
public:
    Handle<Node> syncAnimLayer;
    VELMORA_FIELDS_AFTER(BaseButtonColtroller, syncAnimLayer)

protected:
    void OnUpdate() override;
};

/// An entrance button with a red point, a name, a countdown and an animator.
class EventButtonWithRedPointController : public EventButtonController {
public:
    Handle<RedPointItem> redPoint;
    Handle<Label> nameLabel;
    Handle<SimpleCountDown> countDown;
    Handle<Animator> animator;
    VELMORA_FIELDS_AFTER(BaseButtonColtroller, redPoint, nameLabel, countDown, animator)

    void ShowRedPoint(bool isShow, int showNum = 0);
    void RefreshText(const std::string& strName);
    void StartCountDown(DateTime endTime, Action<> onCountDownFinish);
    void PlayActivityAniByName(const std::string& strAniName);
};

/// What a booster's use reports.
struct UseItemResult {
    bool isUseItemSuccess = false;
};

/// The in-level booster button: its count or price, and a cool-down after each use while which it takes no taps.
class GameItemButtonController : public BaseButtonColtroller {
public:
    Handle<Node> costCoinItem;
    Handle<Node> costBagItem;
    Handle<Node> centerIcon;
    Handle<Label> coinLabel;
    Handle<Label> bagNumberLabel;
    Handle<SpriteImage> shadowForThemeImage;
    float totalCD = 0;
    VELMORA_FIELDS_AFTER(BaseButtonColtroller, costCoinItem, costBagItem, centerIcon, coinLabel, bagNumberLabel,
                         shadowForThemeImage, totalCD)

    void InitWithReturnActoin(std::function<std::optional<UseItemResult>()> targetClickButtonCallback);
    void SetUseItemCD(int useItemType, float cdTime, std::function<bool(int)> checkUseItemAction);
    void RefreshItemShowInfo(int ownNumber, int itemPrice);
    void RefreshItemShowInfoOnGuide(int ownNumber, int itemPrice);
    void UseItemForCD() { AddUseCD(totalCD); }
    void AddUseCD(float addDuration);
    bool CheckUseItemCD() const { return useItemCD <= 0; }
    float UseItemCD() const { return useItemCD; }

protected:
    void OnUpdate() override;

private:
    void ClickBooster();

    float useItemCD = 0;
    int itemType = 0;
    std::function<std::optional<UseItemResult>()> targetActionForUseItem;
    std::function<bool(int)> checkCanUseItemAction;
};

/// The labelled window button; binding it switches it on.
class NormalButtonController : public BaseButtonColtroller {
public:
    Handle<Label> buttonInfoLabel;
    VELMORA_FIELDS_AFTER(BaseButtonColtroller, buttonInfoLabel)

    void Init(Action<> action) override {
        SetInitInfo(std::move(action), true);
        SetButtonState(true);
    }
    void Init(Action<> action, bool clickAudioState) override {
        SetInitInfo(std::move(action), clickAudioState);
        SetButtonState(true);
    }
    virtual void RefreshText(const std::string& info);
};

class NormalButtonTextController : public NormalButtonController {};
class LinkButtonController : public NormalButtonController {};

/// A button whose label is either the coins a video gives or a plain text.
class NormalButtonAdIconController : public NormalButtonController {
public:
    Handle<Label> rewardCoinLabel;
    Handle<Node> coinsNumberPoint;
    Handle<Node> normalPoint;
    VELMORA_FIELDS_AFTER(NormalButtonController, rewardCoinLabel, coinsNumberPoint, normalPoint)

    void SetTextIsCoinsNumber(bool flag) { TextIsCoinsNumber = flag; }
    void RefreshText(const std::string& info) override;

private:
    bool TextIsCoinsNumber = false;
};

/// A labelled button that greys to half alpha when switched off.
class NormalButtonCanDisableController : public NormalButtonTextController {
public:
    Handle<CanvasGroup> DisableCanvas;
    VELMORA_FIELDS_AFTER(NormalButtonController, DisableCanvas)

    virtual void SetButtonDisable();
    virtual void SetButtonEnable();
};

/// A link-like button whose underline follows its text's width.
class NormalButtonTextLinkController : public NormalButtonController {
public:
    Handle<Node> underLine;
    VELMORA_FIELDS_AFTER(NormalButtonController, underLine)

    void RefreshText(const std::string& info) override;
    void UpdateUnderLine();

protected:
    void OnEnable() override { UpdateUnderLine(); }

private:
    Routine AdjustUnderLine();
};

class NormalButtonTextRedPointController : public NormalButtonTextController {
public:
    Handle<Node> redPointImage;
    VELMORA_FIELDS_AFTER(NormalButtonController, redPointImage)

    void ShowRedPoint() { SetTargetObjState(redPointImage, true); }
    void HideRedPoint() { SetTargetObjState(redPointImage, false); }
    void SetTextColor(Color colour);
};

/// A button with a "new" mark and a price.
class NormalButtonTipPointController : public NormalButtonController {
public:
    Handle<Node> newIcon;
    Handle<Node> priceIcon;
    Handle<Label> priceLabel;
    VELMORA_FIELDS_AFTER(NormalButtonController, newIcon, priceIcon, priceLabel)

    void RefreshDailyIcon(bool state) { SetTargetObjState(newIcon, state); }
    void RefreshPriceIcon(bool state, const std::string& priceInfo);
};

/// A back button that takes one click each 0.8 s.
class BackItem : public Component {
public:
    static constexpr double CLICK_TIME = 0.8;

    void Init(Action<> pAction) { action = std::move(pAction); }
    void ClickBtn();
    bool CanClickByTime(bool markTime);
    void SetClickState(bool pCanClick) { canClick = pCanClick; }

private:
    Action<> action;
    DateTime dateTime = DateTime::Min();
    bool canClick = true;
    VELMORA_ACTIONS(ClickBtn)
};

/// A panel that slides in to its place and out to a hidden one with the ScrollPopup_In and _Out rows.
class MoveBaseController : public Component {
public:
    Handle<Node> showPoint;
    VELMORA_FIELDS(showPoint)

    void InitMove(Vec2 hiddenPosition);
    /// A repeated animated request for the state it is in changes nothing.
    virtual void SetShowState(bool show, bool playAnimation);
    void NolySetShowState(bool show) { isShow = show; }
    bool IsShow() const { return isShow; }
    Tween ShowItem(Node& target, Vec2 to, float time, Ease ease);

private:
    Vec2 position{0};
    bool isShow = false;
    Tween tween;
};

} // namespace Velmora
