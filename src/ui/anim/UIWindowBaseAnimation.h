#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "ui/anim/ClipKinds.h"

namespace Velmora {

/// The kinds of a window's own clips, each played by the animator state of the same name.
VELMORA_ENUM(WindowClip, Open, Close, Cover, Reveal, Invisible, Visible);

/// Plays a window's designed clips through the animator on its root node and calls back once when one has played
/// through. The window base drives it for opening, closing, covering, revealing and parking; the background mask uses
/// it for its fades. Whatever has nothing to play (no animator, no clip of that kind, or no state of that name)
/// finishes within the call, so no caller is ever left waiting.
class UIWindowBaseAnimation : public Component {
public:
    void PlayOpenAnimation(Action<> finish) { PlayClip(WindowClip::Open, std::move(finish)); }
    void PlayCloseAnimation(Action<> finish) { PlayClip(WindowClip::Close, std::move(finish)); }
    void PlayOnCoverAnimation(Action<> finish) { PlayClip(WindowClip::Cover, std::move(finish)); }
    void PlayOnRevealAnimation(Action<> finish) { PlayClip(WindowClip::Reveal, std::move(finish)); }
    void PlayOnVisibleAnimation(Action<> finish) { PlayClip(WindowClip::Visible, std::move(finish)); }
    void PlayOnInvisibleAnimation(Action<> finish) { PlayClip(WindowClip::Invisible, std::move(finish)); }

    /// Plays the kind's clip; a pending callback of the same kind is dropped without being called.
    void PlayClip(WindowClip kind, Action<> finish);
    /// Whether a clip of that kind can play: its name holds the kind's word, and a state has the kind's name.
    bool HasClip(WindowClip kind) const;
    // The handlers that each clip calls from the event at its end: each runs its kind's waiting callback once.
    void CallOnOpenAnimationEnd() { EndOf(WindowClip::Open); }
    void CallOnCloseAnimationEnd() { EndOf(WindowClip::Close); }
    void CallOnCoverAnimationEnd() { EndOf(WindowClip::Cover); }
    void CallOnRevealAnimationEnd() { EndOf(WindowClip::Reveal); }
    void CallOnInvisibleAnimationEnd() { EndOf(WindowClip::Invisible); }
    void CallOnVisibleAnimationEnd() { EndOf(WindowClip::Visible); }
    VELMORA_ACTIONS(CallOnOpenAnimationEnd, CallOnCloseAnimationEnd, CallOnCoverAnimationEnd, CallOnRevealAnimationEnd,
                    CallOnInvisibleAnimationEnd, CallOnVisibleAnimationEnd)

    // The clip's own end stays the fallback, so a clip that an earlier version of the content left without the
    // event still calls back.
    void StopOpenAnimation() {}
    void StopCloseAnimation() {}
    void StopOnCoverAnimation() {}
    void StopOnRevealAnimation() {}
    void StopOnVisibleAnimation() {}
    void StopOnInvisibleAnimation() {}

    /// Gives each clip of the animator the end event of its kind and notes which kinds there are. Runs once, at the
    /// first play, so that the animator may be added after the component.
    void AddAnimationFrameEvent() const;
    /// Adds to the clip an event at its end that calls `funcName`, unless one calling that same name is there
    /// already; other events, such as a sound, do not count. Clips are shared, so a second window using the clip
    /// adds nothing.
    static void AddEventInClipEnd(AnimationClip& clip, std::string_view funcName);
    /// The end handler of a kind, as its clip's event names it.
    static std::string_view EndHandlerName(WindowClip kind);

    /// Whether a callback of that kind still waits for its clip.
    bool IsPending(WindowClip kind) const { return pending.IsPending(static_cast<size_t>(kind)); }

    /// The kind a clip of that name counts as: the first of the words "open", "close", "cover", "reveal", "invisible"
    /// and "visible" that its lower-cased name holds.
    static std::optional<WindowClip> KindOfClip(std::string_view clipName);

private:
    /// Finishes the wait the clip was played for, on the next frame: the callback then runs outside the animator's
    /// update, where it may play the next state; a wait that was finished or replaced meanwhile is left alone.
    void EndOf(WindowClip kind);

    mutable Handle<Animator> engineAnimator;
    mutable std::array<bool, 6> found{};
    mutable bool searched = false;
    PendingClips<6> pending;
    bool isFirstShowOpenAni = true;
};

} // namespace Velmora
