#include "table/views/level/GameUIBottomBar.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LongPress.h"
#include "engine/ui/SpriteImage.h"
#include "framework/Components.h"
#include "table/views/level/BaseGameUI.h"
#include "table/views/level/RemindUseItem.h"
#include "ui/data/BaseGameUIData.h"

namespace Velmora {

namespace {

/// A disabled button's icon, as its shared colour.
constexpr Color kHalfTransparent{1, 1, 1, 0.5f};

void Tint(const Handle<SpriteImage>& icon, bool enabled) {
    if (icon) {
        icon->color = enabled ? Color{1, 1, 1, 1} : kHalfTransparent;
    }
}

void ShowChild(const Button& button, std::string_view path, bool shown) {
    if (Node* node = button.GetNode().Find(path)) {
        node->SetActive(shown);
    }
}

} // namespace

void GameUIBottomBar::OnCreate() {
    if (EventComponent* events = GameMain::Event()) {
        events->RegisterObserver(this);
    }
}

void GameUIBottomBar::Init(BaseGameUI* newGameUI) {
    gameUI = newGameUI;
    if (remindUseItem && newGameUI) {
        remindUseItem->Init(newGameUI, newGameUI->PlayCtrl(), newGameUI->Playground());
    }
    if (bottomBarTipCG) {
        bottomBarTipCG->alpha = 0;
    }
    isShowAutoComplete = false;
    ShowTutorialClickEffect(false);
}

void GameUIBottomBar::InitEvent(Action<> hint, Action<> undo) {
    onClickHint = std::move(hint);
    onClickUndo = std::move(undo);
    if (undoBtn) {
        LongPress* repeat = undoBtn->GetNode().GetOrAddComponent<LongPress>();
        repeat->delay = 0.3f;
        repeat->interval = 0.3f;
        repeat->onRepeat.Clear();
        repeat->onRepeat.Add(this, [this] { onClickUndo(); });
    }
}

void GameUIBottomBar::OnClickMenu() {
    if (BaseGameUIData* record = gameUI ? gameUI->BaseUIData() : nullptr) {
        record->OnClickPlayMenu(record, false);
    }
}

void GameUIBottomBar::OnClickUndo() {
    // A press that repeated has undone already.
    if (undoBtn) {
        if (const LongPress* repeat = undoBtn->GetNode().GetComponent<LongPress>(); repeat && repeat->HasRepeated()) {
            return;
        }
    }
    onClickUndo();
}

void GameUIBottomBar::UpdateHandDirection(bool isRightHanded) {
    const Handle<Button> order[] = {isRightHanded ? playMenuBtn : undoBtn, hintBtn,
                                    isRightHanded ? undoBtn : playMenuBtn};
    for (int index = 0; index < 3; ++index) {
        if (order[index]) {
            order[index]->GetNode().SetSiblingIndex(index);
        }
    }
}

void GameUIBottomBar::SetAllButtonEnable(bool isEnable) {
    isWholeBarEnabled = isEnable;
    for (const Handle<Button>& button : {playMenuBtn, hintBtn}) {
        if (button) {
            button->interactable = isEnable;
        }
    }
    Tint(menuIcon, isEnable);
    Tint(hintIcon, isEnable);
    UpdateUndoBtnAvailable(isUndoBtnEnabled);
}

void GameUIBottomBar::UpdateUndoBtnAvailable(bool isAvailable) {
    isUndoBtnEnabled = isAvailable;
    SetUndoLook(IsUndoEnabled());
}

bool GameUIBottomBar::IsUndoEnabled() const {
    return isUndoBtnEnabled && isWholeBarEnabled;
}

void GameUIBottomBar::SetUndoLook(bool enabled) {
    if (!undoBtn) {
        return;
    }
    undoBtn->interactable = enabled;
    if (LongPress* repeat = undoBtn->GetNode().GetComponent<LongPress>()) {
        repeat->SetEnabled(enabled);
    }
    ShowChild(*undoBtn, "AnimLayer/Icon", enabled);
    ShowChild(*undoBtn, "AnimLayer/Bg", enabled);
    ShowChild(*undoBtn, "AnimLayer/IconGray", !enabled);
    ShowChild(*undoBtn, "AnimLayer/BgGray", !enabled);
}

void GameUIBottomBar::ShowBottomBar(bool isShow, bool /*withAni*/, bool /*withTip*/) {
    if (isShow != isBarShowInView) {
        isBarShowInView = isShow;
        if (animator) {
            animator->Play(isShow ? "Appear" : "Disappear");
        }
    }
    if (bottomBarTipCG) {
        bottomBarTipCG->alpha = 0;
    }
}

void GameUIBottomBar::AutoRemindUseHintItem() {
    ShowTutorialClickEffect(true);
    After(kRemindShowSeconds, {this, [this] { ShowTutorialClickEffect(false); }});
}

void GameUIBottomBar::ShowTutorialClickEffect(bool isShow) {
    if (tutorialClickItem) {
        tutorialClickItem->SetActive(isShow);
    }
}

void GameUIBottomBar::OnExitFromLevel() {
    StopTimers();
    if (remindUseItem) {
        remindUseItem->OnExitFromLevel();
    }
    ShowTutorialClickEffect(false);
}

std::vector<std::string> GameUIBottomBar::ListEventInterests() {
    return {"ui_gameplay_refresh_handdirection", "ui_gameplay_use_hint_auto_tip_show",
            "ui_gameplay_use_hint_auto_tip_hide"};
}

void GameUIBottomBar::HandleEvent(EventData& e) {
    if (e.Name() == "ui_gameplay_refresh_handdirection") {
        if (const bool* right = std::any_cast<bool>(&e.Body())) {
            UpdateHandDirection(*right);
            if (BaseGameUIData* record = gameUI ? gameUI->BaseUIData() : nullptr) {
                record->isRightHanded = *right;
            }
        }
    } else if (e.Name() == "ui_gameplay_use_hint_auto_tip_show") {
        AutoRemindUseHintItem();
    } else if (e.Name() == "ui_gameplay_use_hint_auto_tip_hide") {
        ShowTutorialClickEffect(false);
    }
}

VELMORA_COMPONENT(GameUIBottomBar);

} // namespace Velmora
