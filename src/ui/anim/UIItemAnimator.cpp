/*
 * Plays the clips of an element or a tip by animator state name, and changes image colours frame
 * by frame. A clip play first leaves its callback with `pending` and gets a number for that wait.
 * The controller's clips are sorted into kinds once, the state is played, and its end hands the
 * number back, which runs the callback. The image components need no caller and work from OnStart
 * and OnUpdate.
 */
#include "ui/anim/UIItemAnimator.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "data/config/SoundConfigManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Velmora {

namespace {

// The words in the order they are looked for: "invisible", "toselect" and "disappear" before the names they hold.
constexpr std::array<std::string_view, 11> kWords = {
    "open", "close", "invisible", "visible", "toselect", "select", "tonormal", "disappear", "appear", "loop", "move"};

// Both lists are indexed by the kind numbers 0, 1 and 2 that the public play methods pass, so
// their orders must match.
constexpr std::array<std::string_view, 3> kTipStates = {"Open", "Move", "Close"};
constexpr std::array<std::string_view, 3> kTipWords = {"open", "move", "close"};

} // namespace

std::optional<ItemClip> UIItemAnimator::KindOfClip(std::string_view clipName) {
    // The index of the word doubles as the enum value, so kWords and ItemClip must keep one order:
    // "toselect" is at 4, and so is ItemClip::ToSelect.
    const std::optional<size_t> found = FirstWordIn(clipName, kWords);
    return found ? std::optional(static_cast<ItemClip>(*found)) : std::nullopt;
}

void UIItemAnimator::FindAnimationClip() const {
    if (searched) {
        return;
    }
    searched = true;
    animator = GetNode().GetComponent<Animator>();
    MarkClipKinds(animator, kWords, found);
}

bool UIItemAnimator::HasClip(ItemClip kind) const {
    FindAnimationClip();
    return found[static_cast<int>(kind)] && animator && animator->controller && animator->HasState(EnumName(kind));
}

void UIItemAnimator::Play(ItemClip kind, Action<> finish, float endTime) {
    const size_t index = static_cast<size_t>(kind);
    // The wait is registered before anything is checked, so a play that cannot start finishes
    // through the same path as one that ends normally.
    const std::uint64_t mine = pending.Wait(index, std::move(finish));
    // Without a state of the kind's name the clip cannot play, and nothing would call back.
    if (!HasClip(kind)) {
        pending.Finish(index, mine);
        return;
    }
    const AnimatorPlayback playback = animator->Play(EnumName(kind));
    const Action<> done{this, [this, index, mine] { pending.Finish(index, mine); }};
    // An early callback does not stop the clip, which plays on behind it.
    if (endTime > 0) {
        After(endTime, done);
    } else {
        playback.Then(done);
    }
}

void CommonTipUIAnimation::AddAnimEvent() {
    if (searched) {
        return;
    }
    searched = true;
    const Animator* animator = GetComponent<Animator>();
    if (!animator || !animator->controller) {
        return;
    }
    // A clip counts for every one of the words its name holds.
    for (const auto& clip : animator->controller->clips) {
        if (!clip) {
            continue;
        }
        // Each word is tested alone, because a search through all three would report just the
        // first: a clip named "OpenMove" sets both flags here.
        hasOpenAnim = hasOpenAnim || FirstWordIn(clip->name, std::span(kTipWords).subspan(0, 1));
        hasMoveAnim = hasMoveAnim || FirstWordIn(clip->name, std::span(kTipWords).subspan(1, 1));
        hasCloseAnim = hasCloseAnim || FirstWordIn(clip->name, std::span(kTipWords).subspan(2, 1));
    }
}

void CommonTipUIAnimation::Play(int kind, Action<> finish) {
    const std::uint64_t mine = pending.Wait(static_cast<size_t>(kind), std::move(finish));
    AddAnimEvent();
    const std::array<bool, 3> has = {hasOpenAnim, hasMoveAnim, hasCloseAnim};
    Animator* animator = GetComponent<Animator>();
    if (!has[kind] || !animator || !animator->controller || !animator->HasState(kTipStates[kind])) {
        pending.Finish(static_cast<size_t>(kind), mine);
        return;
    }
    animator->Play(kTipStates[kind]).Then({this, [this, kind, mine] {
                                               pending.Finish(static_cast<size_t>(kind), mine);
                                           }});
}

void GradientColorYoyo::OnStart() {
    if (!Image) {
        Image = GetComponent<SpriteImage>();
    }
}

void GradientColorYoyo::OnUpdate() {
    if (Image) {
        // The cosine's absolute value is 1 at time 0, 0 at pi/2 and 1 again at pi, so the gradient
        // is read from its end to its start and back.
        Image->color = Color.Evaluate(std::abs(std::cos(static_cast<float>(Time::Now()))));
    }
}

void ImageAlphaAnimation::OnStart() {
    if (image) {
        image->color.a = StartAlpha;
    }
    StartRoutine(DoAlphaAnimation(AnimTime));
}

Routine ImageAlphaAnimation::DoAlphaAnimation(float animationTime) {
    const Velmora::Color recorded = image ? image->color : Velmora::Color::White();
    float elapsed = 0;
    while (animationTime > 0 && elapsed < animationTime) {
        // The share is worked out before the wait and applied after it. With a time of 1 and steps
        // of 0.25, the alphas written from 0 to 1 are 0.25, 0.5, 0.75 and 1. A time of 0 or less
        // goes straight to EndAlpha.
        elapsed += Time::Delta();
        const float p = std::clamp(elapsed / animationTime, 0.0f, 1.0f);
        co_await NextFrame();
        if (image) {
            image->color = {recorded.r, recorded.g, recorded.b, StartAlpha + p * (EndAlpha - StartAlpha)};
        }
    }
    if (image) {
        image->color = {recorded.r, recorded.g, recorded.b, EndAlpha};
    }
}

void ImageBreath::OnUpdate() {
    if (!image) {
        return;
    }
    float a = image->color.a;
    if (add) {
        a += speed * Time::Delta();
        if (a >= 1) {
            add = false;
        }
    } else {
        a -= speed * Time::Delta();
        // The direction turns on the unclamped value, so an image that starts below 0.3 is lifted
        // to 0.3 and then brightens.
        if (a <= 0.3f) {
            add = true;
        }
    }
    image->color.a = std::clamp(a, 0.3f, 1.0f);
}

void SoundInAnimationItem::PlaySound(int soundId) {
    if (soundId > 0) {
        SoundConfigManager::Instance().PlayAudio(static_cast<SoundConfigEnum>(soundId));
    }
}

VELMORA_COMPONENT(UIItemAnimator);
VELMORA_COMPONENT(CommonTipUIAnimation);
VELMORA_COMPONENT(GradientColorYoyo);
VELMORA_COMPONENT(ImageAlphaAnimation);
VELMORA_COMPONENT(ImageBreath);
VELMORA_COMPONENT(SoundInAnimationItem);

} // namespace Velmora
