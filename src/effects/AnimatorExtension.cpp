/*
 * Polls an animator once a frame from a routine and calls back when a state reaches a point in its
 * play. The named watchers first wait for their state to begin, then compare its normalized time
 * with a target; the unnamed one follows whatever is playing. The On... functions start these
 * routines on the animator itself.
 */
#include "effects/AnimatorExtension.h"

#include "engine/scene/Node.h"

namespace Velmora::AnimatorExtension {

namespace {

/// Waits for the state to begin; false when the node was hidden first.
Routine WaitForState(Handle<Animator> self, std::string stateName, bool* began) {
    // The handle is tested again after each wait, because the animator can be destroyed between
    // frames.
    while (self && self->CurrentState() != stateName) {
        if (!self->GetNode().IsActiveInHierarchy()) {
            co_return;
        }
        co_await NextFrame();
    }
    *began = static_cast<bool>(self);
}

} // namespace

// Being left early ends this watcher without a callback, unlike the completion watcher, where
// leaving the state counts as completing it.
Routine DoCeckCurrentAnimationProcess(Handle<Animator> self, std::string stateName, int frame, Action<> callback,
                                      int /*layIndex*/) {
    bool began = false;
    co_await WaitForState(self, stateName, &began);
    if (!began) {
        co_return;
    }
    const float length = self->StateLength();
    // Turns a frame at 60 a second into a share of the state: frame 30 of a 2 second state gives
    // 30 / 120 = 0.25. A state without length gets target 0, which also avoids dividing by zero.
    const float target = length > 0 ? frame / (60.0f * length) : 0;
    while (self) {
        if (self->CurrentState() != stateName || self->NormalizedTime() >= target) {
            if (self->CurrentState() == stateName && callback) {
                callback();
            }
            co_return;
        }
        if (!self->GetNode().IsActiveInHierarchy()) {
            co_return;
        }
        co_await NextFrame();
    }
}

Routine DoCeckCurrentAnimationComplete(Handle<Animator> self, std::string stateName, Action<> onCompleted,
                                       int /*layIndex*/) {
    bool began = false;
    co_await WaitForState(self, stateName, &began);
    if (!began) {
        co_return;
    }
    while (self) {
        // Tested before the hidden check below, so a state that has finished still calls back if
        // its node was hidden in the same frame.
        if (self->CurrentState() != stateName || self->NormalizedTime() >= 0.99f) {
            if (onCompleted) {
                onCompleted();
            }
            co_return;
        }
        if (!self->GetNode().IsActiveInHierarchy()) {
            co_return;
        }
        co_await NextFrame();
    }
}

Routine DoCeckCurrentAnimationComplete(Handle<Animator> self, Action<> onCompleted) {
    while (self && self->NormalizedTime() <= 1) {
        co_await NextFrame();
    }
    if (self && onCompleted && !self->IsInTransition()) {
        // The transition is checked once, when the loop ends; if one is under way then, the
        // watcher finishes without calling back and does not try again.
        onCompleted();
    }
}

bool HasAnim(const Animator& self, std::string_view stateName, int /*layer*/) {
    return self.HasState(stateName);
}

void OnProcessState(Animator& self, std::string stateName, int frame, Action<> callback) {
    Routines::Start(self, DoCeckCurrentAnimationProcess(&self, std::move(stateName), frame, std::move(callback), 0));
}

void OnCurrentStateComplete(Animator& self, std::string stateName, Action<> onCompleted, int layIndex) {
    Routines::Start(self,
                    DoCeckCurrentAnimationComplete(&self, std::move(stateName), std::move(onCompleted), layIndex));
}

void OnCurrentStateComplete(Animator& self, Action<> onCompleted) {
    Routines::Start(self, DoCeckCurrentAnimationComplete(&self, std::move(onCompleted)));
}

} // namespace Velmora::AnimatorExtension
