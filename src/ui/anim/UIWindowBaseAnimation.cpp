/*
 * Plays a window's clips by state name and runs each caller's callback once. The first query or
 * play sorts the clips into kinds and gives each matching clip an event at its end. A play then
 * has two ways to finish, that event through EndOf and the playback's own end, and both carry the
 * number of the same wait, so whichever comes second finds nothing to do.
 */
#include "ui/anim/UIWindowBaseAnimation.h"

#include <algorithm>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Node.h"
#include "ui/data/UIConst.h"

namespace Velmora {

namespace {

// "invisible" comes before "visible", which every such name also holds.
constexpr std::array<std::string_view, 6> kWindowWords = {"open", "close", "cover", "reveal", "invisible", "visible"};

} // namespace

std::optional<WindowClip> UIWindowBaseAnimation::KindOfClip(std::string_view clipName) {
    static constexpr std::array<WindowClip, 6> kinds = {WindowClip::Open,   WindowClip::Close,     WindowClip::Cover,
                                                        WindowClip::Reveal, WindowClip::Invisible, WindowClip::Visible};
    // The index found in kWindowWords picks from `kinds`, so the two lists must keep the same
    // order. A name such as "OpenReveal" counts as Open, whose word is looked for first.
    const std::optional<size_t> found = FirstWordIn(clipName, kWindowWords);
    return found ? std::optional(kinds[*found]) : std::nullopt;
}

std::string_view UIWindowBaseAnimation::EndHandlerName(WindowClip kind) {
    using Names = CommonAnimalName;
    switch (kind) {
    case WindowClip::Open: return Names::OpenEndEventName;
    case WindowClip::Close: return Names::CloseEndEventName;
    case WindowClip::Cover: return Names::OnCoverEndEventName;
    case WindowClip::Reveal: return Names::OnRevealEndEventName;
    case WindowClip::Invisible: return Names::OnInvisibleEndEventName;
    case WindowClip::Visible: return Names::OnVisibleEndEventName;
    }
    return {};
}

void UIWindowBaseAnimation::AddEventInClipEnd(AnimationClip& clip, std::string_view funcName) {
    const bool there = std::ranges::any_of(
        clip.events, [funcName](const AnimationEvent& event) { return event.function == funcName; });
    if (!there) {
        clip.AddEvent({clip.Length(), std::string(funcName), {}});
    }
}

void UIWindowBaseAnimation::AddAnimationFrameEvent() const {
    if (searched) {
        return;
    }
    // Set before the lookup, so a node without an animator or controller is not searched again
    // either.
    searched = true;
    engineAnimator = GetNode().GetComponent<Animator>();
    if (!engineAnimator || !engineAnimator->controller) {
        return;
    }
    for (const auto& clip : engineAnimator->controller->clips) {
        if (const std::optional<WindowClip> kind = clip ? KindOfClip(clip->name) : std::nullopt) {
            AddEventInClipEnd(*clip, EndHandlerName(*kind));
            found[static_cast<size_t>(*kind)] = true;
        }
    }
}

void UIWindowBaseAnimation::EndOf(WindowClip kind) {
    const size_t index = static_cast<size_t>(kind);
    // The number is read now and not on the next frame: if the same kind is played again in
    // between, the old event then holds an outdated number and cannot finish the new wait. Zero
    // means that nobody is waiting.
    const std::uint64_t mine = pending.Current(index);
    if (mine == 0) {
        return;
    }
    AfterFrames(1, {this, [this, index, mine] { pending.Finish(index, mine); }});
}

bool UIWindowBaseAnimation::HasClip(WindowClip kind) const {
    AddAnimationFrameEvent();
    return found[static_cast<int>(kind)] && engineAnimator && engineAnimator->controller &&
           engineAnimator->HasState(EnumName(kind));
}

void UIWindowBaseAnimation::PlayClip(WindowClip kind, Action<> finish) {
    const size_t index = static_cast<size_t>(kind);
    const std::uint64_t mine = pending.Wait(index, std::move(finish));
    // This check also adds the end events on first use, so they are in the clips before the state
    // starts.
    if (!HasClip(kind)) {
        pending.Finish(index, mine);
        return;
    }
    const AnimatorPlayback playback = engineAnimator->Play(EnumName(kind));
    if (kind == WindowClip::Open && isFirstShowOpenAni) {
        // The clip's first pose is in place before the window is first drawn.
        engineAnimator->Update(0);
        isFirstShowOpenAni = false;
    }
    // This covers a clip whose end event does not fire; when the event came first, the wait is
    // already finished and this does nothing.
    playback.Then({this, [this, index, mine] { pending.Finish(index, mine); }});
}

VELMORA_COMPONENT(UIWindowBaseAnimation);

} // namespace Velmora
