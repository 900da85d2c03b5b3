#pragma once

#include "engine/scene/Component.h"
#include "framework/EventManager.h"

namespace Velmora {

class Animator;
class BaseGameUI;
class Button;
class CanvasGroup;
class LongPress;
class RemindUseItem;
class SpriteImage;

/// The bar at the bottom of the level screen: menu (the pause window), hint, and undo, which repeats while held. The
/// buttons are ordered for the player's hand; a disabled button dims its icon (undo swaps to grey pictures). It also
/// carries the click effect that the use-item reminder lays over the hint button.
class GameUIBottomBar : public Component, public IEventObserver {
public:
    /// Seconds the reminder's click effect stays over the hint button.
    static constexpr float kRemindShowSeconds = 4;

    void Init(BaseGameUI* gameUI);
    void InitEvent(Action<> onClickHint, Action<> onClickUndo);
    void UpdateHandDirection(bool isRightHanded);
    void SetAllButtonEnable(bool isEnable);
    void UpdateUndoBtnAvailable(bool isAvailable);
    void ShowBottomBar(bool isShow, bool withAni, bool withTip);
    void AutoRemindUseHintItem();
    void ShowTutorialClickEffect(bool isShow);
    void OnExitFromLevel();

    bool IsBarShowInView() const { return isBarShowInView; }
    bool IsShowAutoComplete() const { return isShowAutoComplete; }
    void SetShowAutoComplete(bool show) { isShowAutoComplete = show; }
    bool IsUndoEnabled() const;
    RemindUseItem* Reminder() const { return remindUseItem; }

    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& e) override;

    Handle<Button> playMenuBtn;
    Handle<Button> hintBtn;
    Handle<Button> undoBtn;
    Handle<SpriteImage> menuIcon;
    Handle<SpriteImage> hintIcon;
    Handle<CanvasGroup> bottomBarTipCG;
    Handle<Node> tutorialClickItem;
    Handle<Animator> animator;
    Handle<RemindUseItem> remindUseItem;
    VELMORA_FIELDS(playMenuBtn, hintBtn, undoBtn, menuIcon, hintIcon, bottomBarTipCG, tutorialClickItem, animator,
                   remindUseItem)

protected:
    void OnCreate() override;

private:
    void OnClickMenu();
    void OnClickHint() { onClickHint(); }
    void OnClickUndo();
    void SetUndoLook(bool enabled);

    Handle<BaseGameUI> gameUI;
    Action<> onClickHint;
    Action<> onClickUndo;
    bool isWholeBarEnabled = true;
    bool isUndoBtnEnabled = false;
    bool isShowAutoComplete = false;
    bool isBarShowInView = false;
    VELMORA_ACTIONS(OnClickMenu, OnClickHint, OnClickUndo)
};

} // namespace Velmora
