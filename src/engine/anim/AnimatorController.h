#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace Velmora {

/// A named state of an animator: which clip it plays, how fast, whether it loops, and the state that follows it once
/// it has played through, blended over `transition` seconds.
struct AnimatorState {
    std::string name;
    std::string clip;
    float speed = 1;
    bool loop = false;
    std::string next;
    float transition = 0;
    VELMORA_FIELDS(name, clip, speed, loop, next, transition)
};

/// The clips and states that animators share. Animators that name the same controller hold the same one, so its
/// clips are shared too.
///
/// In JSON: {"clips": [<clip>, ...], "states": [{"name": "Open", "clip": "open", "next": "Idle"}, ...]}. A state
/// without a clip plays the clip of its own name. In a template, an animator's "controller" is the name of a shared
/// controller, or an object of this form for one of its own.
class AnimatorController {
public:
    std::vector<std::shared_ptr<AnimationClip>> clips;
    std::vector<AnimatorState> states;
    VELMORA_FIELDS(clips, states)

    const AnimatorState* FindState(std::string_view name) const;
    /// Null when there is none.
    AnimationClip* FindClip(std::string_view name) const;
    AnimationClip* ClipOf(const AnimatorState& state) const;
    /// States without a clip, unknown next states, clips without a name, and the like.
    std::vector<std::string> Faults() const;

    /// The controller of that name, made by the loader once and kept for the run. Null, logged, when there is none.
    static std::shared_ptr<AnimatorController> Named(std::string_view name);
    /// Adds or replaces one by name.
    static void Register(std::string name, std::shared_ptr<AnimatorController> controller);
    /// How named controllers are found: the asset system reads them from the content pack.
    static void SetLoader(std::function<std::shared_ptr<AnimatorController>(std::string_view name)> loader);

    /// The name it is shared under, if it is; it is written in its place.
    const std::string& SharedName() const { return sharedName; }

private:
    std::string sharedName;
};

/// Reads the name of a shared controller, or a controller of its own.
template <>
struct Codec<std::shared_ptr<AnimatorController>> {
    static void Read(JsonReader reader, std::shared_ptr<AnimatorController>& controller);
    static void Write(JsonWriter writer, const std::shared_ptr<AnimatorController>& controller);
};

} // namespace Velmora
