/*
 * Resolves configured child paths to animators and particle systems, then starts them by time or
 * by index. Enabling rebuilds the cells and, with `UseTime` on, runs a routine that checks them
 * each frame against the time elapsed. Both ways of starting share the `PlayFinish` flag, so a
 * cell started by one is not started again by the other until the flag is cleared or the cells are
 * rebuilt.
 */
#include "effects/EffectWaitActive.h"

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Velmora::Effect {

void EffectWaitActive::SetData() {
    AllPlayCellInfo.clear();
    for (const WaitCellData& info : AllCellInfo) {
        Node* child = GetNode().Find(info.ItemName);
        if (!child) {
            // A path that finds no child adds no cell, so later cells move down: if entry 0 is
            // missing, entry 1 becomes index 0 for `PlayArray1`.
            continue;
        }
        PlayCellData cell;
        if (Animator* animator = child->GetComponent<Animator>()) {
            cell.tempAnim = animator;
            cell.tempAnimCtrl = animator->controller;
        }
        cell.tempPartic = child->GetComponent<ParticleSystem>();
        cell.WaitTime = info.WaitTime;
        AllPlayCellInfo.push_back(std::move(cell));
    }
}

void EffectWaitActive::OnEnable() {
    SetData();
    // The old routine is stopped first, so two routines never advance over the same cells.
    nowIEnumerator.Stop();
    if (UseTime) {
        nowIEnumerator = StartRoutine(Run());
    }
}

Routine EffectWaitActive::Run() {
    if (AllPlayCellInfo.empty()) {
        co_return;
    }
    float elapsed = 0;
    while (true) {
        // Waiting comes before counting, so even a cell with a delay of 0 starts no earlier than
        // the next frame.
        co_await NextFrame();
        elapsed += Time::Delta();
        // From the last to the first, so cells due in one frame start in reverse order.
        for (auto cell = AllPlayCellInfo.rbegin(); cell != AllPlayCellInfo.rend(); ++cell) {
            if (!cell->PlayFinish && elapsed > cell->WaitTime) {
                cell->PlayFinish = true;
                Play(*cell);
            }
        }
    }
}

void EffectWaitActive::Play(PlayCellData& cell) {
    if (cell.tempAnim && cell.tempAnimCtrl && !cell.tempAnimCtrl->clips.empty()) {
        // The node is switched on before playing, since a template may keep the child inactive
        // until its turn. Only the controller's first clip is played.
        cell.tempAnim->GetNode().SetActive(true);
        cell.tempAnim->Play(cell.tempAnimCtrl->clips.front()->name);
    }
    if (cell.tempPartic) {
        cell.tempPartic->GetNode().SetActive(true);
        cell.tempPartic->Play();
    }
}

void EffectWaitActive::PlayArray1(int i) {
    // An index outside the resolved cells starts nothing.
    if (i < 0 || i >= static_cast<int>(AllPlayCellInfo.size())) {
        return;
    }
    PlayCellData& cell = AllPlayCellInfo[static_cast<size_t>(i)];
    if (!cell.PlayFinish) {
        cell.PlayFinish = true;
        Play(cell);
    }
}

void EffectWaitActive::CleanPlayState() {
    for (PlayCellData& cell : AllPlayCellInfo) {
        cell.PlayFinish = false;
    }
}

VELMORA_COMPONENT(EffectWaitActive);

} // namespace Velmora::Effect
