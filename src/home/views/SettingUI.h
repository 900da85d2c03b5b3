#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "ui/data/SettingUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class BaseScrollUI;
class Button;
class Label;
class LayoutGroup;
class ScrollView;

/// One settings switch: a button whose look follows the setting through its "Open", "Close" and "Disable" states.
class SettingToggleButtonItem : public Component {
public:
    Handle<Button> triggerBtn;
    Handle<Animator> animator;
    VELMORA_FIELDS(triggerBtn, animator)

    void InitWithEvent(Action<> action);
    void SetButtonState(bool enabled);
    void UpdateState(SettingToggleState state);
};

/// The settings window (24): nine switches, the help pages, the language window, the statistics and the best scores,
/// the support chat, the privacy policy, the ad consent form where the network asks for one, and the quit row, each
/// going through the callbacks of its `SettingUIData`; the window holds no setting itself. A hidden button under the
/// version counts taps towards the debug panel. A switch runs
/// its action, reads the new state back through its getter and refreshes every switch.
class SettingUI : public UIWindowBase {
public:
    void InitExternalData(const std::any& data) override;
    void UIInit() override;
    /// However it closes, the floating tip of a switch goes with it.
    void BeforeClose() override;
    void CloseView() override;
    void LockAllButton() override;
    void UnLockAllButton() override;

    /// The avatar's click: the way to the profile editor.
    void ClickHead();
    /// The notification switch, for a template that shows one.
    void OnClickNotifications();
    /// Quits through the record, where the quit row is offered.
    void OnClickQuitGame();
    /// Kept for the template; support is reached through the contact button.
    void OnClickSupport() {}
    void ClickClose();
    /// Runs the callback, then closes the window when asked: at once without its animation, or as usual. With
    /// `delay` all of it happens a tenth of a second later.
    void DoCallback(Action<> callback, bool closeView = false, bool closeImmediately = false, bool delay = false);
    void CloseWithoutAni();
    void UpdateAllButtonState();
    /// Points the record's tips at the room under the rows, where the window stands now.
    void PlaceTips();

    Handle<SettingToggleButtonItem> toggleBtnSound, toggleBtnDrawOption, toggleBtnHandDirection, toggleBtnShowTimer,
        toggleBtnAutoHint, toggleBtnQuickPlayForCollect;
    /// The card numbers' weight, the win's card flight and the level's tool bar staying on the table.
    Handle<SettingToggleButtonItem> toggleBtnCardFontBold, toggleBtnWinAnimation, toggleBtnBottomBarStay;
    /// The rows' column, switched on at each opening; the support row's line, left as the template has it.
    Handle<LayoutGroup> layoutGroupV, layoutGroupH;
    /// The rows scroll under the fixed title bar (scrollPage); each opening starts at the top.
    Handle<ScrollView> scrollRect;
    Handle<BaseScrollUI> scrollPage;
    Handle<Button> btnClose, btnQuitGame, btnShowHelp, btnLocalization, btnPrivacy, btnStatistics, btnHighScore,
        btnContactUs, btnCmp, btnBackDoor, touchAreaBtn;
    /// tipPoint: the middle of the room kept under the rows for the tips.
    Handle<Node> quitRow, drawRow, cmpRow, tipPoint;
    Handle<Label> versionText, otaText;
    VELMORA_FIELDS(toggleBtnSound, toggleBtnDrawOption, toggleBtnHandDirection, toggleBtnShowTimer, toggleBtnAutoHint,
                   toggleBtnQuickPlayForCollect, btnClose, btnQuitGame, btnShowHelp, btnLocalization, btnPrivacy,
                   btnStatistics, btnHighScore, btnContactUs, btnCmp, btnBackDoor, touchAreaBtn, quitRow, drawRow,
                   cmpRow, tipPoint, versionText, otaText, toggleBtnCardFontBold, toggleBtnWinAnimation,
                   toggleBtnBottomBarStay, layoutGroupV, layoutGroupH, scrollRect, scrollPage)

private:
    void BindEvent();
    void UpdateOtherInfo();
    void SetButtonClickAreaState(bool enabled);
    /// Runs a switch's action, then tells the level screen (`eventName`, when given) and shows the tip of the new
    /// state, when the switch has tips.
    void Flip(const Action<>& action, const Callback<bool()>& getter, const char* eventName, const char* tipOn,
              const char* tipOff);
    void Tip(const char* key);
    /// Runs a record action 0.2 s after the tap, as the links do, so the click is heard before a window covers it.
    void Delayed(const Handle<Button>& button, Action<> SettingUIData::*action);
    std::vector<Handle<SettingToggleButtonItem>> Switches() const;

    std::shared_ptr<SettingUIData> uiData;
    bool inited = false;
    VELMORA_ACTIONS(ClickHead, ClickClose, OnClickNotifications, OnClickQuitGame, OnClickSupport)
};

/// The language window (123): one button a language, in the order of `LocalizationType`. Picking one switches the
/// texts live and closes this window and the settings.
/// One language's button of the language window: its name and a tick that marks the language in use.
class SettingLocalizationBtnItem : public Component {
public:
    Handle<Button> clickBtn;
    Handle<Label> label;
    Handle<Node> selectedLayer;
    Handle<Node> normalLayer;
    Handle<Animator> animator;
    VELMORA_FIELDS(clickBtn, label, selectedLayer, normalLayer, animator)

    void Init(Action<> action);
    void SetButtonState(bool enabled);
    void SetDisplayText(const std::string& text);
    /// The selected look for `Open`, the normal one for `Close`; the looks switch at once either way.
    void UpdateState(SettingToggleState state, bool withAni = false);
};

class SettingLocalizationSelectUI : public UIWindowBase {
public:
    void InitExternalData(const std::any& data) override;
    void ExchangeToNewLocalization(int type);
    void CloseAllUI();
    void UpdateAllBtnState();
    void ClickClose();

    Handle<Button> closeBtn;
    std::vector<Handle<SettingLocalizationBtnItem>> allLanBtns;
    VELMORA_FIELDS(closeBtn, allLanBtns)

private:
    bool bound = false;
    VELMORA_ACTIONS(ClickClose)
};

} // namespace Velmora
