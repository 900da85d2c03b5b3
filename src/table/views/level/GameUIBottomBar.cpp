/*
 * Wires the three buttons of the bottom bar and keeps their order, their enabled state and the
 * hint reminder. Hint and undo run the actions given to InitEvent, while menu goes through the
 * level screen's data record. Undo depends on two flags, its own availability and the whole bar's,
 * and both setters end in the same update. Events from elsewhere change the hand direction and
 * show or hide the reminder's click effect.
 */
#include "table/views/level/GameUIBottomBar.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "framework/Components.h"
#include "table/views/level/BaseGameUI.h"
#include "table/views/level/ButtonInGame.h"
#include "table/views/level/RemindUseItem.h"
#include "ui/data/BaseGameUIData.h"

namespace Velmora {

void GameUIBottomBar::OnCreate() {
    if (EventComponent* events = GameMain::Event()) {
        events->RegisterObserver(this);
    }
}

void GameUIBottomBar::Init(BaseGameUI* tempGameUI) {
    baseGameUI = tempGameUI;
    if (bottomBarTipCG) {
        bottomBarTipCG->alpha = 0;
    }
    isShowAutoComplete = false;
    if (remindUseItem && tempGameUI) {
        remindUseItem->Init(tempGameUI, tempGameUI->PlayCtrl(), tempGameUI->Playground());
    }
    if (playMenuBtn) {
        playMenuBtn->Init({this, &GameUIBottomBar::OnClickMenu});
    }
    ShowTutorialClickEffect(false);
}

void GameUIBottomBar::InitEvent(Action<> OnClickHintAction, Action<> OnClickUndoAction,
                                Action<> /*OnClickAutoComplete*/) {
    // The hint plays its own sound.
    if (hintBtn) {
        hintBtn->Init(std::move(OnClickHintAction), false);
    }
    if (undoBtn) {
        undoBtn->Init(std::move(OnClickUndoAction));
        undoBtn->SetTriggerInterval(kUndoRepeatSeconds);
    }
}

void GameUIBottomBar::OnClickMenu() {
    if (BaseGameUIData* record = baseGameUI ? baseGameUI->BaseUIData() : nullptr) {
        record->OnClickPlayMenu(record, false);
    }
}

void GameUIBottomBar::UpdateHandDirection(bool isRightHanded) {
    Node* menu = playMenuBtn ? &playMenuBtn->GetNode() : nullptr;
    Node* undo = undoBtn ? &undoBtn->GetNode() : nullptr;
    // Left to right for a right-handed player: menu, hint, undo; for a left-handed one: undo,
    // hint, menu. The hint stays in the middle, and the indices are set in rising order so that
    // each placed button keeps its slot.
    Node* const order[] = {isRightHanded ? menu : undo, hintBtn ? &hintBtn->GetNode() : nullptr,
                           isRightHanded ? undo : menu};
    for (int index = 0; index < 3; ++index) {
        if (order[index]) {
            order[index]->SetSiblingIndex(index);
        }
    }
}

void GameUIBottomBar::SetAllButtonEnable(bool isEnable) {
    isWholeBarEnabled = isEnable;
    for (const Handle<ButtonInGame>& button : {playMenuBtn, hintBtn}) {
        if (button) {
            button->SetButtonState(isEnable);
        }
    }
    // Undo is left out of the loop because enabling the bar must not enable an undo that is
    // unavailable. Passing its own flag back in only reapplies the combined state.
    UpdateUndoBtnAvailable(isUndoBtnEnabled);
}

void GameUIBottomBar::UpdateUndoBtnAvailable(bool isAvailable) {
    isUndoBtnEnabled = isAvailable;
    if (undoBtn) {
        undoBtn->SetButtonState(IsUndoEnabled());
    }
}

bool GameUIBottomBar::IsUndoEnabled() const {
    return isUndoBtnEnabled && isWholeBarEnabled;
}

void GameUIBottomBar::ShowBottomBar(bool isShow, bool /*withAni*/, bool /*withTip*/) {
    // Clips play only on a change, so repeated calls do not restart them. The bar starts as not
    // shown, and hiding it then plays nothing.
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
    // This also drops the reminder's pending hide, so the click effect is hidden by hand below.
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
        // A body that is not a bool gives null and the event is ignored.
        if (const bool* right = std::any_cast<bool>(&e.Body())) {
            UpdateHandDirection(*right);
            if (BaseGameUIData* record = baseGameUI ? baseGameUI->BaseUIData() : nullptr) {
                // Kept in the record too, where the multiplier offer reads it to choose the side
                // it appears from.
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
