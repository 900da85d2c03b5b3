/*
 * Switches one decoration between hidden, at rest and appearing by turning its node on or off,
 * with the animator switched on for the appearance and off at rest. The input lock that Appear
 * takes doubles as the sign that a delayed appearance is pending, and Show respects it. Fades and
 * SetState touch only the picture, not the node.
 */
#include "aquarium/views/DecoretionBehaviour.h"

#include "data/config/SoundConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Graphic.h"

namespace Velmora {

void DecoretionBehaviour::OnStart() {
    if (auto* skeleton = dynamic_cast<SkeletonGraphic*>(skeletonAnim.Get()); skeleton && !moveAnimation.empty()) {
        skeleton->SetAnimation(0, moveAnimation, true);
    }
}

void DecoretionBehaviour::SetDeleggate(const std::function<bool(int)>& test) {
    if (!test) {
        return;
    }
    // Id 0 skips the test, so scenery stays visible even when the test would refuse everything.
    if (decoID != 0 && !test(decoID)) {
        Hide();
        return;
    }
    GetNode().SetActive(true);
    if (animator) {
        animator->SetEnabled(false);
    }
}

void DecoretionBehaviour::Show() {
    // Showing the decoration during the wait would spoil its growth from nothing.
    if (appearLock) {
        return;
    }
    GetNode().SetActive(true);
    GetNode().SetScale(1);
    if (animator) {
        animator->SetEnabled(false);
    }
}

void DecoretionBehaviour::Appear() {
    appearLock.emplace();
    After(0.5f, {this, [this] {
                     appearLock.reset();
                     GetNode().SetActive(true);
                     GetNode().SetScale(0);
                     SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_PlaceDecoration);
                     if (animator) {
                         animator->SetEnabled(true);
                         animator->Play("Appear");
                     }
                 }});
}

void DecoretionBehaviour::FadeOut(float seconds) {
    if (skeletonAnim) {
        // An older fade still running would write the same colour, so it ends first.
        fade.Kill();
        fade = Tweens::Tint(*skeletonAnim, Color::Clear(), seconds);
    }
}

void DecoretionBehaviour::FadeIn(float seconds) {
    if (skeletonAnim) {
        fade.Kill();
        skeletonAnim->color = Color::Clear();
        fade = Tweens::Tint(*skeletonAnim, Color::White(), seconds);
    }
}

void DecoretionBehaviour::SetState(bool active) {
    if (skeletonAnim) {
        skeletonAnim->SetEnabled(active);
    }
}

VELMORA_COMPONENT(DecoretionBehaviour);

} // namespace Velmora
