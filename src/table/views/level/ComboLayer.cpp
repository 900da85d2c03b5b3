/*
 * Shows a badge for a combo and plays card turn-overs. ShowCombo starts a routine that picks a
 * template path by count, takes a node from the pool and places it, and the node's ComboItem plays
 * and returns itself when its time is up.
 */
#include "table/views/level/ComboLayer.h"

#include <algorithm>

#include "assets/pool/AASceneObjectPool.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "ui/data/UIConst.h"

namespace Velmora {

void ComboLayer::OnCreate() {
    originalPos = GetNode().LocalPosition();
}

// With a list of 8, a combo of 12 becomes 8 and a combo of 0 becomes 1. With an empty list a combo
// of 5 also becomes 8, which is why GetComboResPath limits the result to the list again and gets
// index -1, an empty path.
int ComboLayer::GetComboCountWithinClamp(int comboCount) {
    if (comboCount > static_cast<int>(GamePlayConst::ComboResPathList().size())) {
        comboCount = 8;
    }
    return comboCount < 2 ? 1 : comboCount;
}

std::string_view ComboLayer::GetComboResPath(int comboCount) {
    const auto& list = GamePlayConst::ComboResPathList();
    // Never past the end, whatever the list holds.
    const int index = std::min(GetComboCountWithinClamp(comboCount), static_cast<int>(list.size())) - 1;
    return index >= 0 ? std::string_view(list[index]) : std::string_view();
}

void ComboLayer::ShowCombo(int comboCount, int /*comboScore*/) {
    StartRoutine(ShowComboRoutine(comboCount));
}

Routine ComboLayer::ShowComboRoutine(int comboCount) {
    co_await Seconds(0.05f);
    const std::string_view path = GetComboResPath(comboCount);
    // The count needs its own test, since the clamp would turn 0 or less into the first badge.
    if (comboCount <= 0 || path.empty()) {
        co_return;
    }
    AASceneObjectPool::GetSceneObjectByKey(
        path, {this, [this](Node* made) {
                   // A newer badge takes the place of one still showing.
                   if (comboItemGo && comboItemGo.Get() != made) {
                       AASceneObjectPool::RecycleSceneObject(comboItemGo.Get());
                   }
                   Node* parent = comboScoreLayer ? comboScoreLayer.Get() : &GetNode();
                   made->SetParent(parent);
                   made->SetWorldPosition(comboScoreBeginPoint ? comboScoreBeginPoint->WorldPosition()
                                                               : parent->WorldPosition());
                   made->SetScale(Vec2(1));
                   made->SetActive(true);
                   comboItemGo = made;
                   if (ComboItem* item = made->GetComponent<ComboItem>()) {
                       item->PlayComboAnimation();
                   }
               }});
}

void ComboItem::PlayComboAnimation() {
    if (animator) {
        animator->Play(ANI_NAME);
    }
    // A badge taken again from the pool starts its time anew.
    Routines::StopTimers(*this);
    Routines::After(*this, kShowSeconds, {this, [this] { AASceneObjectPool::RecycleSceneObject(&GetNode()); }});
}

void CardTurnOverItem::PlayTurnOverToFace() {
    if (!animator) {
        return;
    }
    isPlayForward = true;
    animator->speed = 1;
    animator->Play(animationName, 0);
}

// Runs the same clip in reverse: speed -1 from the end position 1, where the turn to the face uses
// speed 1 from position 0.
void CardTurnOverItem::PlayTurnOverToBack() {
    if (!animator) {
        return;
    }
    isPlayForward = false;
    animator->speed = -1;
    animator->Play(animationName, 1);
}

VELMORA_COMPONENT(ComboLayer);
VELMORA_COMPONENT(ComboItem);
VELMORA_COMPONENT(CardTurnOverItem);

} // namespace Velmora
