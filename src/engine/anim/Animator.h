#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Animator;

/// What Animator::Play gives back. A routine waits for the state to play through with `co_await
/// animator->Play("Open");`; the wait also ends when another state is played, or the animator stops running or is
/// destroyed.
class AnimatorPlayback {
public:
    AnimatorPlayback() = default;
    AnimatorPlayback(Animator* animator, std::uint64_t serial);

    /// Whether the state has played through, or is no longer the one playing.
    bool IsDone() const;
    /// Calls once the state's length in seconds has passed, even if the node is deactivated meanwhile; ends with the
    /// animator.
    RoutineHandle Then(Action<> call) const;
    Wait operator co_await() const;

private:
    Handle<Animator> animator;
    std::uint64_t serial = 0;
};

/// Plays the states of a controller on its node and the nodes below: each frame, in the Animation phase, it writes the
/// fields that the current clip animates, and calls the actions of the clip's events on the components of its own
/// node. A disabled animator, or one on an inactive node, writes nothing: its pose stays as it was.
///
/// A state that does not loop holds its last pose once it has played through: the animator writes it once and then
/// leaves the values alone, so code may go on to move the same nodes.
class Animator : public Component {
public:
    /// Named controllers are shared by every animator that names them, and so are their clips.
    std::shared_ptr<AnimatorController> controller;
    /// Multiplies the states' speeds; negative plays backwards.
    float speed = 1;
    bool unscaledTime = false;
    /// Played when the animator first runs, if no state was played before.
    std::string entryState;
    VELMORA_FIELDS(controller, speed, unscaledTime, entryState)

    /// Starts the state afresh from the fraction of its length, also when it is the current state, so its events are
    /// raised again. The new pose is written at the next Update; Update(0) writes it at once. An unknown state is
    /// logged, and nothing changes.
    AnimatorPlayback Play(std::string_view state, float normalizedTime = 0);
    AnimatorPlayback PlayAtEnd(std::string_view state) { return Play(state, 1); }
    /// Takes "Open" or "Base Layer.Open".
    bool HasState(std::string_view state) const;
    bool IsInState(std::string_view state) const;
    /// Empty before any state plays.
    const std::string& CurrentState() const { return current.state.name; }
    /// As "Base Layer.Open".
    std::string CurrentStateFullName() const;
    /// The time into the state over its length. It goes past 1 as a looping state goes round, and reaches exactly 1
    /// at the end of one that does not loop.
    float NormalizedTime() const;
    /// In seconds at the present speed.
    float StateLength() const;
    bool IsInTransition() const { return blend.duration > 0 && blend.elapsed < blend.duration; }
    /// Whether the current state has played through once.
    bool IsStateFinished() const;

    /// Advances by that many seconds and writes the pose; the frame does this by itself.
    void Update(float seconds);
    /// Finds the animated nodes and fields again, after the tree below has changed.
    void Rebind();
    /// Calls once the rest of the current state's length has passed; see AnimatorPlayback::Then.
    RoutineHandle AfterState(Action<> call);

    void Validate(std::vector<std::string>& faults) override;

    /// Of the node's own properties, the names that clips may animate.
    static const std::vector<std::string_view>& NodeProperties();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorPlayback;

    enum class Target { Active, Position, Anchored, Scale, Rotation, Size, Float, Int, Bool, Vector, Tint };

    /// One curve of a clip, tied to what it writes.
    struct Channel {
        size_t curve = 0;
        Handle<Node> node;
        Handle<Component> component;
        Target target = Target::Float;
        /// Which coordinate or channel; -1 for all of them.
        int part = -1;
        int size = 1;
        void* address = nullptr;

        bool IsLive() const;
        float Read() const;
        void Write(float value) const;
    };

    struct Playing {
        AnimatorState state;
        std::shared_ptr<AnimationClip> clip;
        /// Seconds into the clip, not wrapped or clamped.
        float position = 0;
        float start = 0;
        float eventsFrom = 0;
        bool eventsInclusive = true;
        bool held = false;
        /// Whether its end has been dealt with: the next state started, or the last pose held.
        bool ended = false;
    };

    struct Blend {
        std::vector<float> from;
        float elapsed = 0;
        float duration = 0;
    };

    bool StartState(std::string_view name, float normalizedTime, float transition);
    float Rate() const { return speed * current.state.speed; }
    float ClipLength() const;
    const std::vector<Channel>& ChannelsOf(const std::shared_ptr<AnimationClip>& clip);
    /// Null, after adding a fault, when the curve names nothing that exists.
    std::optional<Channel> Bind(const AnimationClip& clip, size_t index, std::string* fault) const;
    void WritePose();
    /// Returns false when a handler played another state, or stopped or destroyed the animator.
    bool FireEvents(float from, float to);
    bool Dispatch(const AnimationEvent& event, std::uint64_t playing);

    Playing current;
    Blend blend;
    std::uint64_t serial = 0;
    std::vector<std::pair<std::shared_ptr<AnimationClip>, std::vector<Channel>>> bindings;
};

} // namespace Velmora
