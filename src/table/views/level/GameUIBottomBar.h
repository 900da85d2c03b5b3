#pragma once

#include "engine/scene/Component.h"
#include "framework/EventManager.h"

namespace Velmora {

class Animator;
class BaseGameUI;
class ButtonInGame;
class CanvasGroup;
class LongPressButtonInGame;
class RemindUseItem;

/// The bar at the bottom of the level screen: menu (the pause window), hint, and undo, which repeats while held. The
/// buttons are ordered for the player's hand; a disabled button dims its icon (undo swaps to grey pictures). It also
/// carries the click effect that the use-item reminder lays over the hint button.
class GameUIBottomBar : public Component, public IEventObserver {
public:
    /// Seconds the reminder's click effect stays over the hint button.
    static constexpr float kRemindShowSeconds = 4;
    /// Seconds between two undos while the undo button is held.
    static constexpr float kUndoRepeatSeconds = 0.3f;

    void Init(BaseGameUI* gameUI);
    /// Binds hint and undo; the bar has no auto-complete button, so that action is taken and ignored.
    void InitEvent(Action<> OnClickHintAction, Action<> OnClickUndoAction, Action<> OnClickAutoComplete);
    void UpdateHandDirection(bool isRightHanded);
    void SetAllButtonEnable(bool isEnable);
    void UpdateUndoBtnAvailable(bool isAvailable);
    void ShowBottomBar(bool isShow, bool withAni, bool withTip);
    void AutoRemindUseHintItem();
    void ShowTutorialClickEffect(bool isShow);
    void OnExitFromLevel();

    bool IsBarShowInView() const { return isBarShowInView; }
    bool IsShowAutoComplete() const { return isShowAutoComplete; }
    void UpdateAutoCompleteBtnState(bool show) { isShowAutoComplete = show; }
    // Nothing calls these; the bar's content, its quit button and its place are fixed by its template.
    void UpdateContent() {}
    void UpdateQuitBtnState() {}
    void InitPos() {}
    bool IsUndoEnabled() const;
    RemindUseItem* Reminder() const { return remindUseItem; }
    Node* GetHelpArrowTargetTransform() const { return HelpArrowTargetTransform; }

    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& e) override;

    Handle<ButtonInGame> playMenuBtn;
    Handle<ButtonInGame> hintBtn;
    Handle<LongPressButtonInGame> undoBtn;
    Handle<CanvasGroup> bottomBarTipCG;
    Handle<Node> HelpArrowTargetTransform;
    Handle<RemindUseItem> remindUseItem;
    Handle<Node> tutorialClickItem;
    Handle<Animator> animator;
    VELMORA_FIELDS(playMenuBtn, hintBtn, undoBtn, bottomBarTipCG, HelpArrowTargetTransform, remindUseItem,
                   tutorialClickItem, animator)

protected:
    void OnCreate() override;

private:
    void OnClickMenu();

    Handle<BaseGameUI> baseGameUI;
    bool isWholeBarEnabled = true;
    bool isUndoBtnEnabled = false;
    bool isShowAutoComplete = false;
    bool isBarShowInView = false;
    /// The bar has no help button in this game; the flag stays false.
    bool isShowHelpBtn = false;
};

} // namespace Velmora
