/*
 * Runs the settings window and the language window, together with the button items they are built
 * from. The settings window works from a shared record of actions and getters: a press calls an
 * action, then the getters are asked again to redraw the switches. That record must arrive through
 * InitExternalData before UIInit, because BindEvent binds nothing without it. The language window
 * stores its choice in the player settings, announces it on the event bus and closes both windows.
 */
#include "home/views/SettingUI.h"

#include "assets/localization/TextLocalizaionMgr.h"
#include "assets/localization/TextMeshBind.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "framework/VelmoraEntry.h"
#include "home/logic/PlayerSettingCtrl.h"
#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/controller/ShowUIController.h"
#include "ui/window/BaseDialogUIController.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

using UIUtil::Broadcast;

// Replaces whatever the button did before, so binding again when the window is initialised anew
// does not make one press act twice.
void Bind(const Handle<Button>& button, Action<> action) {
    if (!button) {
        return;
    }
    button->RemoveAllListeners();
    button->AddListener(std::move(action));
}

} // namespace

// ---- One switch ----

void SettingToggleButtonItem::InitWithEvent(Action<> action) {
    // Old listeners go first, because BindEvent hands over a fresh action each time it runs.
    if (triggerBtn) {
        triggerBtn->RemoveAllListeners();
        triggerBtn->AddListener(std::move(action));
    }
}

void SettingToggleButtonItem::SetButtonState(bool enabled) {
    if (triggerBtn) {
        triggerBtn->interactable = enabled;
    }
}

// Each state has its own animation, and DoNothing plays the disabled look here, whereas a language
// button ignores that state.
void SettingToggleButtonItem::UpdateState(SettingToggleState state) {
    if (!animator) {
        return;
    }
    switch (state) {
    case SettingToggleState::Close: animator->Play("Close", 0); break;
    case SettingToggleState::Open: animator->Play("Open", 0); break;
    case SettingToggleState::DoNothing: animator->Play("Disable", 0); break;
    }
    animator->Update(0);
}

// ---- The settings window ----

void SettingUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // The data must hold a shared pointer to the record, not the record itself. Another type or a
    // null pointer leaves the earlier record in use.
    if (const auto* record = std::any_cast<std::shared_ptr<SettingUIData>>(&data); record && *record) {
        uiData = *record;
    }
    if (scrollRect) {
        // Any remaining glide is stopped before the page is put back to 0, so that it cannot carry
        // the page away again.
        scrollRect->StopMovement();
    }
    if (scrollPage) {
        scrollPage->SetPosition(0);
    }
}

// Listeners are bound first, then the switches and texts are drawn from the record. Enabling the
// buttons comes last and is needed when the window is used again, since CloseView disables them.
void SettingUI::UIInit() {
    UIWindowBase::UIInit();
    if (layoutGroupV) {
        layoutGroupV->SetEnabled(true);
    }
    BindEvent();
    UpdateAllButtonState();
    UpdateOtherInfo();
    SetButtonClickAreaState(true);
}

// The switches that are locked and unlocked together. A new switch has to be added here as well as
// in BindEvent and UpdateAllButtonState, or it would stay pressable while the window is locked.
std::vector<Handle<SettingToggleButtonItem>> SettingUI::Switches() const {
    return {toggleBtnSound,        toggleBtnDrawOption,   toggleBtnHandDirection,
            toggleBtnShowTimer,    toggleBtnAutoHint,     toggleBtnQuickPlayForCollect,
            toggleBtnCardFontBold, toggleBtnWinAnimation, toggleBtnBottomBarStay};
}

void SettingUI::BindEvent() {
    if (!uiData) {
        Debugger::LogDError("error in SettingUI: no record");
        return;
    }
    // The listeners capture this shared pointer, so the record they call stays alive even if
    // uiData is later given another one.
    const std::shared_ptr<SettingUIData> record = uiData;
    if (toggleBtnSound) {
        // Written out instead of using Flip, which plays the click before the setting changes.
        toggleBtnSound->InitWithEvent({this, [this, record] {
                                           if (record->OnClickSound) {
                                               record->OnClickSound();
                                           }
                                           const bool on = record->GetSoundState && record->GetSoundState();
                                           Tip(on ? "Setting_Sound_Tip1" : "Setting_Sound_Tip2");
                                           UpdateAllButtonState();
                                           // Heard only when the sound is now on.
                                           UIUtil::PlayClickSound();
                                       }});
    }
    // This listener is added without clearing the earlier ones, so the flag keeps a second
    // initialisation from adding another and closing the window twice on one tap.
    if (touchAreaBtn && !inited) {
        inited = true;
        touchAreaBtn->AddListener({this, [this] {
                                       UIUtil::PlayClickSound();
                                       CloseView();
                                   }});
    }
    if (toggleBtnDrawOption) {
        toggleBtnDrawOption->InitWithEvent({this, [this, record] {
                                                UIUtil::PlayClickSound();
                                                // The tip position is stored before the action runs,
                                                // so the action already finds it in the record if it
                                                // shows a tip of its own.
                                                PlaceTips();
                                                if (record->OnClickDrawOptioin) {
                                                    record->OnClickDrawOptioin();
                                                }
                                                UpdateAllButtonState();
                                            }});
    }
    if (toggleBtnHandDirection) {
        toggleBtnHandDirection->InitWithEvent({this, [this, record] {
                                                   // Both directions share one tip text, so the same
                                                   // key is passed for on and off.
                                                   Flip(record->OnClickHandDirection, record->GetHandDirectionState,
                                                        "ui_gameplay_refresh_handdirection",
                                                        "Setting_HandPreference_Tip", "Setting_HandPreference_Tip");
                                               }});
    }
    if (toggleBtnShowTimer) {
        toggleBtnShowTimer->InitWithEvent({this, [this, record] {
                                               Flip(record->OnClickShowTimer, record->GetShowTimerState,
                                                    "ui_gameplay_refresh_showtimer", "Setting_ShowTime_Tip1",
                                                    "Setting_ShowTime_Tip2");
                                           }});
    }
    if (toggleBtnAutoHint) {
        toggleBtnAutoHint->InitWithEvent({this, [this, record] {
                                              Flip(record->OnClickBAutoHint, record->GetAutoHintEnable,
                                                   "ui_gameplay_auto_hint_enable_in_game", "Setting_AutoHint_Tip1",
                                                   "Setting_AutoHint_Tip2");
                                          }});
    }
    if (toggleBtnQuickPlayForCollect) {
        toggleBtnQuickPlayForCollect->InitWithEvent(
            {this, [this, record] {
                 Flip(record->OnClickQuickPlayForCollect, record->GetIsQuickPlayForCollect,
                      "ui_gameplay_quick_play_enable_in_game", "Setting_QuickPlay_Tip1", "Setting_QuickPlay_Tip2");
             }});
    }
    // The card numbers change on the table at once; the tool bar's stay is the level's to apply; the win
    // animation is read when the next deal is won.
    if (toggleBtnCardFontBold) {
        toggleBtnCardFontBold->InitWithEvent({this, [this, record] {
                                                  // Null tip keys mean that the switch changes without
                                                  // showing a tip.
                                                  Flip(record->OnClickCardFontBold, record->GetCardFontBoldState,
                                                       "ui_gameplay_refresh_cardfont", nullptr, nullptr);
                                              }});
    }
    if (toggleBtnWinAnimation) {
        toggleBtnWinAnimation->InitWithEvent({this, [this, record] {
                                                  // With no event name either, nothing is broadcast;
                                                  // the switch only runs its action and is redrawn.
                                                  Flip(record->OnClickWinAnimation, record->GetWinAnimationState,
                                                       nullptr, nullptr, nullptr);
                                              }});
    }
    if (toggleBtnBottomBarStay) {
        toggleBtnBottomBarStay->InitWithEvent({this, [this, record] {
                                                   Flip(record->OnClickBottomBarStay, record->GetBottomBarStayState,
                                                        "ui_gameplay_refresh_bottom_toolbar_stay_in_game", nullptr,
                                                        nullptr);
                                               }});
    }
    Bind(btnQuitGame, {this, [this] {
                           UIUtil::PlayClickSound();
                           OnClickQuitGame();
                       }});
    Bind(btnShowHelp, {this, [record] {
                           UIUtil::PlayClickSound();
                           if (record->OnClickShowHelp) {
                               record->OnClickShowHelp();
                           }
                       }});
    Bind(btnLocalization, {this, [] {
                               UIUtil::PlayClickSound();
                               if (ShowUIController* ui = GameViewController::ShowUI()) {
                                   // The settings window is left open beneath; choosing a language
                                   // closes both through CloseAllUI.
                                   ui->Show(GameViewConfigEnum::LocalizationSelectUI);
                               }
                           }});
    // These four are named by the record's member, so one helper can serve them all.
    Delayed(btnPrivacy, &SettingUIData::OnClickPrivacy);
    Delayed(btnStatistics, &SettingUIData::OnClickStatistics);
    Delayed(btnHighScore, &SettingUIData::OnClickHighScore);
    Delayed(btnContactUs, &SettingUIData::OnClickContactUs);
    Bind(btnCmp, {this, [record] {
                      UIUtil::PlayClickSound();
                      if (record->OnClickCmp) {
                          record->OnClickCmp();
                      }
                  }});
    // The hidden button makes no sound: nothing on screen says it is there.
    Bind(btnBackDoor, {this, [record] {
                           if (record->OnClickBackdoor) {
                               record->OnClickBackdoor();
                           }
                       }});
    // The rows below are shown or hidden at every binding, so a window used again follows its new
    // record.
    if (cmpRow) {
        cmpRow->SetActive(record->ShowCmp);
    }
    // A link that could open nothing is not offered.
    if (btnPrivacy) {
        btnPrivacy->GetNode().SetActive(record->ShowPrivacy);
    }
    if (quitRow) {
        quitRow->SetActive(record->ShowQuitGame);
    }
    // The draw choice is hidden during a tutorial level.
    if (drawRow) {
        drawRow->SetActive(!record->isTutorialLevel);
    }
}

// The common path of a switch: click sound, action, then the getter, whose answer selects the
// rest. If the timer's getter answers true, the event carries true and Setting_ShowTime_Tip1 is
// shown; if false, the event carries false and Tip2 is shown. A missing getter counts as off. The
// event name and either tip may be null and are then skipped.
void SettingUI::Flip(const Action<>& action, const Callback<bool()>& getter, const char* eventName, const char* tipOn,
                     const char* tipOff) {
    UIUtil::PlayClickSound();
    DoCallback(action);
    const bool on = getter && getter();
    if (eventName) {
        Broadcast(eventName, on);
    }
    if (const char* tip = on ? tipOn : tipOff) {
        Tip(tip);
    }
    UpdateAllButtonState();
}

// Takes a pointer to a member rather than the action itself, so the action is read from the record
// when the delay ends, not when the button is bound.
void SettingUI::Delayed(const Handle<Button>& button, Action<> SettingUIData::*action) {
    const std::shared_ptr<SettingUIData> record = uiData;
    Bind(button, {this, [this, record, action] {
                      UIUtil::PlayClickSound();
                      // The action follows the click by 0.2 seconds. closeView is passed as false,
                      // so DoCallback does not close the window afterwards.
                      DelayCall(0.2f, {this, [this, record, action] { DoCallback((*record).*action, false, true); }});
                  }});
}

void SettingUI::OnClickQuitGame() {
    // The flag that shows the quit row is tested again here, so the action cannot run for a record
    // that does not offer quitting.
    if (uiData && uiData->ShowQuitGame) {
        DoCallback(uiData->OnClickQuit);
    }
}

// Runs the action first and closes afterwards, so the action still finds the window open. An empty
// action is allowed and the closing still takes place, but without a record neither happens.
void SettingUI::DoCallback(Action<> callback, bool closeView, bool closeImmediately, bool delay) {
    if (!uiData) {
        return;
    }
    // The action is moved into the closure, which lets a delayed run outlast this call.
    auto run = [this, callback = std::move(callback), closeView, closeImmediately] {
        if (callback) {
            callback();
        }
        if (closeView) {
            closeImmediately ? CloseWithoutAni() : CloseView();
        }
    };
    if (delay) {
        DelayCall(0.1f, {this, std::move(run)});
    } else {
        run();
    }
}

// Goes straight to the window manager by view id instead of through CloseView, so this method
// itself neither locks the buttons nor calls CloseAction.
void SettingUI::CloseWithoutAni() {
    if (TvUIMgr* windows = TvUIMgr::Instance()) {
        windows->CloseImmediately(GetViewId());
    }
}

void SettingUI::PlaceTips() {
    if (uiData && tipPoint) {
        // Measured afresh for each tip, so it follows the point wherever the layout or scrolling
        // has put it.
        uiData->tipPosition = tipPoint->WorldPosition();
    }
}

void SettingUI::Tip(const char* key) {
    // The position has to be in the record before ShowTip is called, since only the text is passed
    // along.
    PlaceTips();
    if (uiData && uiData->ShowTip) {
        uiData->ShowTip(TextConfigManager::Instance().GetText(key));
    }
}

void SettingUI::UpdateAllButtonState() {
    if (!uiData) {
        return;
    }
    // A switch without a getter keeps the look it has, because there is no state to show.
    const auto show = [](const Handle<SettingToggleButtonItem>& item, const Callback<bool()>& getter) {
        if (item && getter) {
            item->UpdateState(getter() ? SettingToggleState::Open : SettingToggleState::Close);
        }
    };
    show(toggleBtnSound, uiData->GetSoundState);
    show(toggleBtnDrawOption, uiData->GetDrawOptionState);
    show(toggleBtnHandDirection, uiData->GetHandDirectionState);
    show(toggleBtnShowTimer, uiData->GetShowTimerState);
    show(toggleBtnAutoHint, uiData->GetAutoHintEnable);
    show(toggleBtnQuickPlayForCollect, uiData->GetIsQuickPlayForCollect);
    show(toggleBtnCardFontBold, uiData->GetCardFontBoldState);
    show(toggleBtnWinAnimation, uiData->GetWinAnimationState);
    show(toggleBtnBottomBarStay, uiData->GetBottomBarStayState);
}

void SettingUI::UpdateOtherInfo() {
    if (!uiData) {
        return;
    }
    if (versionText) {
        // An empty version hides the label, so the text set next is not seen without its number.
        versionText->GetNode().SetActive(!uiData->VersionInfo.empty());
        versionText->SetText(TextConfigManager::Instance().GetText("Setting_VersionInfo", {uiData->VersionInfo}));
    }
    if (otaText) {
        otaText->SetText("resVer " + std::to_string(uiData->otaState.otaVerCode));
        // White when the record says that the client is supported, half grey when it is not.
        otaText->color = uiData->otaState.isClientSupport ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1};
    }
}

// Used on opening, on closing and by the window lock. The state is a plain on or off and not a
// count, so one unlock undoes any number of locks. Widgets that are not set are skipped.
void SettingUI::SetButtonClickAreaState(bool enabled) {
    for (const Handle<SettingToggleButtonItem>& item : Switches()) {
        if (item) {
            item->SetButtonState(enabled);
        }
    }
    for (const Handle<Button>& button : {btnClose, btnQuitGame, btnShowHelp, btnLocalization, btnPrivacy, btnStatistics,
                                         btnHighScore, btnContactUs, btnCmp, btnBackDoor}) {
        if (button) {
            button->interactable = enabled;
        }
    }
}

void SettingUI::BeforeClose() {
    UIWindowBase::BeforeClose();
    // A tip raised by a switch could otherwise stay on screen after the window has gone. The
    // controller is used only if it exists.
    if (GameViewController::HasInstance()) {
        GameViewController::Instance().HideCommonTip();
    }
}

void SettingUI::CloseView() {
    // The buttons are disabled before anything else, so a second press cannot start another action
    // while the window closes. The record's CloseAction then runs ahead of the base class's
    // closing.
    SetButtonClickAreaState(false);
    if (uiData && uiData->CloseAction) {
        uiData->CloseAction();
    }
    UIWindowBase::CloseView();
}

// Adds this window's own switches and buttons to the base class's lock; UnLockAllButton reverses
// both in the same order.
void SettingUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    SetButtonClickAreaState(false);
}

void SettingUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    SetButtonClickAreaState(true);
}

void SettingUI::ClickClose() {
    UIUtil::PlayClickSound();
    CloseView();
}

void SettingUI::ClickHead() {
    UIUtil::PlayClickSound();
    if (uiData && uiData->onClickHeadIcon) {
        uiData->onClickHeadIcon();
    }
}

void SettingUI::OnClickNotifications() {
    if (uiData && uiData->OnClickNotifications) {
        // The callback is left empty, so nothing in this window runs on the answer.
        uiData->OnClickNotifications(Action<bool>{});
    }
}

// ---- The language window ----

void SettingLocalizationSelectUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // Init adds a listener without removing earlier ones, so the buttons are bound only on the
    // first opening. The marks below are refreshed on each opening, as the language may have
    // changed since.
    if (!bound) {
        bound = true;
        for (std::size_t i = 0; i < allLanBtns.size(); ++i) {
            if (allLanBtns[i]) {
                allLanBtns[i]->Init({this, [this, i] {
                                         UIUtil::PlayClickSound();
                                         // A button's place in the list is its language number:
                                         // the third button has i = 2 and selects type 2.
                                         // Reordering the list therefore changes what each button
                                         // selects.
                                         ExchangeToNewLocalization(static_cast<int>(i));
                                         CloseAllUI();
                                     }});
            }
        }
    }
    UpdateAllBtnState();
}

void SettingLocalizationSelectUI::ClickClose() {
    UIUtil::PlayClickSound();
    CloseView();
}

void SettingLocalizationSelectUI::ExchangeToNewLocalization(int type) {
    Debugger::LogDWarning("NewLanguage: " + TextConfigManager::Instance().GetLocalizationName(type));
    GameCtrl* logic = GameCtrl::Instance();
    if (PlayerSettingCtrl* settings = logic ? logic->PlayerSetting() : nullptr) {
        // The choice is stored before the broadcast below, so a listener that asks for the
        // language gets the new one.
        settings->SetLocalizationType(static_cast<LocalizationType>(type));
    }
    UpdateAllBtnState();
    // The bound texts hear the same bus.
    Broadcast("localization_exchange");
}

void SettingLocalizationSelectUI::CloseAllUI() {
    if (ShowUIController* ui = GameViewController::ShowUI()) {
        // The language window is closed first, then the settings window that opened it.
        ui->Close(GameViewConfigEnum::LocalizationSelectUI);
        ui->Close(GameViewConfigEnum::SettingUI);
    }
}

void SettingLocalizationSelectUI::UpdateAllBtnState() {
    GameCtrl* logic = GameCtrl::Instance();
    PlayerSettingCtrl* settings = logic ? logic->PlayerSetting() : nullptr;
    // Without player settings the first button is the one marked.
    const int current = settings ? static_cast<int>(settings->GetLocalizationType()) : 0;
    for (std::size_t i = 0; i < allLanBtns.size(); ++i) {
        if (allLanBtns[i]) {
            allLanBtns[i]->UpdateState(static_cast<int>(i) == current ? SettingToggleState::Open
                                                                      : SettingToggleState::Close);
        }
    }
}

void SettingLocalizationBtnItem::Init(Action<> action) {
    // Listeners pile up with repeated calls, so this is meant to be called once per button. An
    // empty action adds nothing.
    if (clickBtn && action) {
        clickBtn->AddListener(std::move(action));
    }
}

void SettingLocalizationBtnItem::SetButtonState(bool enabled) {
    if (clickBtn) {
        clickBtn->interactable = enabled;
    }
}

void SettingLocalizationBtnItem::SetDisplayText(const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void SettingLocalizationBtnItem::UpdateState(SettingToggleState state, bool /*withAni*/) {
    // Leaves both layers as they are; the other two states show exactly one of them.
    if (state == SettingToggleState::DoNothing) {
        return;
    }
    const bool open = state == SettingToggleState::Open;
    if (selectedLayer) {
        selectedLayer->SetActive(open);
    }
    if (normalLayer) {
        normalLayer->SetActive(!open);
    }
}

VELMORA_COMPONENT(SettingToggleButtonItem);
VELMORA_COMPONENT(SettingLocalizationBtnItem);
VELMORA_COMPONENT(SettingUI);
VELMORA_COMPONENT(SettingLocalizationSelectUI);

} // namespace Velmora
