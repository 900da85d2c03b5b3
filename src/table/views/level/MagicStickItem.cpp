/*
 * Runs the stick's flight and strike as one timed routine, with sounds and animator states started
 * at each stage. The callback comes exactly once on a run that isn't cut off, and at once when
 * there is no card.
 */
#include "table/views/level/MagicStickItem.h"

#include "data/config/SoundConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "framework/Components.h"
#include "table/views/GameCardItem.h"

namespace Velmora {

void MagicStickItem::OnCreate() {
    if (EventComponent* events = GameMain::Event()) {
        events->RegisterObserver(this);
    }
}

void MagicStickItem::OnDestroy() {
    if (EventComponent* events = GameMain::Event()) {
        events->RemoveObserver(this);
    }
}

Routine MagicStickItem::StartUseMagicStick(GameCardItem* targetCardItem, Action<> callBackOnAniOver) {
    if (!targetCardItem) {
        callBackOnAniOver();
        co_return;
    }
    const float hitDuration = kHitDuration;
    const SoundConfigManager& sounds = SoundConfigManager::Instance();
    sounds.PlayAudio(SoundConfigEnum::au_game_magicAppear);
    if (animator) {
        animator->Play("Appear");
    }
    const Node& card = targetCardItem->GetNode();
    // The destination is worked out once, so a card that moves during the glide is not followed.
    Tweens::MoveWorld(GetNode(), card.ToWorld(card.LocalRect().Center() + Vec2(0, kAboveCard)), hitDuration);
    co_await Seconds(hitDuration);
    sounds.PlayAudio(SoundConfigEnum::au_game_magicHit);
    if (animator) {
        animator->Play("Open");
    }
    co_await Seconds(hitDuration * 3 / 5);
    callBackOnAniOver();
    // The routine lives on for the rest of the strike: 1 s of glide, 0.6 s to the callback, then
    // 0.4 s, 2 s in all.
    co_await Seconds(hitDuration * 2 / 5);
}

VELMORA_COMPONENT(MagicStickItem);

} // namespace Velmora
