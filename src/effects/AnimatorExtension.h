#pragma once

#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/scene/Routine.h"

namespace Velmora {

/// Watchers over an animator's states: one calls back when a state reaches a frame, one when it completes. A watcher
/// ends with its animator, and ends silently when the animator's node is hidden before it can call back.
namespace AnimatorExtension {

bool HasAnim(const Animator& self, std::string_view stateName, int layer = 0);
/// When `stateName` reaches `frame` (at 60 a second); nothing when another state comes first.
void OnProcessState(Animator& self, std::string stateName, int frame, Action<> callback);
/// When `stateName` is 0.99 through, or has been left.
void OnCurrentStateComplete(Animator& self, std::string stateName, Action<> onCompleted, int layIndex = 0);
/// When the current state has run past its end and no transition is under way.
void OnCurrentStateComplete(Animator& self, Action<> onCompleted);

/// The watchers themselves, for a caller that runs them in a routine of its own. The animator has a single layer,
/// so `layIndex` only names it.
Routine DoCeckCurrentAnimationProcess(Handle<Animator> self, std::string stateName, int frame, Action<> callback,
                                      int layIndex = 0);
Routine DoCeckCurrentAnimationComplete(Handle<Animator> self, std::string stateName, Action<> onCompleted,
                                       int layIndex = 0);
Routine DoCeckCurrentAnimationComplete(Handle<Animator> self, Action<> onCompleted);

} // namespace AnimatorExtension

} // namespace Velmora
