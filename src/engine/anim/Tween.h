#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/anim/Curve.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Path.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Routine.h"

namespace Velmora {

class CanvasGroup;
class Graphic;
class Node;
struct TweenState;

/// How a tween with several loops goes round: from the start each time, or back and forth.
VELMORA_ENUM(LoopType, Restart, Yoyo);

/// Which time drives a tween. The manual clock moves only when Tweens::StepManualClock is called, which one system
/// does for its own tweens (the live aquarium, which runs on while the game is paused).
VELMORA_ENUM(TweenClock, Scaled, Unscaled, Manual);

/// How tweens carry their values: up to four numbers.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static Vec4 Pack(float value) { return {value, 0, 0, 0}; }
    static float Unpack(Vec4 value) { return value.x; }
};

template <>
struct TweenValue<Vec2> {
    static Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
    static Vec2 Unpack(Vec4 value) { return {value.x, value.y}; }
};

template <>
struct TweenValue<Vec3> {
    static Vec4 Pack(Vec3 value) { return {value, 0}; }
    static Vec3 Unpack(Vec4 value) { return {value.x, value.y, value.z}; }
};

template <>
struct TweenValue<Color> {
    static Vec4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }
    static Color Unpack(Vec4 value) { return {value.x, value.y, value.z, value.w}; }
};

/// A value changing over time on a target object, made by the functions of Tweens. The target owns it: once the target
/// is destroyed the tween ends without completing, and nothing is written to it again. Tweens advance in the Tweens
/// phase of the frame, on the clock they were given (scaled time unless told otherwise).
///
/// This is a weak handle: copies refer to the same tween, and one that has ended (completed, killed, or with its target
/// gone) ignores every call. A routine can wait for it with `co_await tween;`. The settings return the handle, so they
/// chain: `Tweens::Scale(*node, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Chest::Opened});`
class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenState>& state) : state(state) {}

    /// Ease::None takes the default ease of Tweens at the time the tween runs.
    Tween& SetEase(Ease ease);
    /// The strength of Back's overshoot, or the number of Flash blinks.
    Tween& SetEase(Ease ease, float overshoot);
    /// The curve's value at the fraction of the way through (0 to 1) is how far along the value is. It may overshoot,
    /// or end at 0 for a pulse that comes back to where it began.
    Tween& SetEase(Curve curve);
    Tween& SetDelay(float seconds);
    /// -1 loops for ever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// The end value is taken as a change from the start value.
    Tween& SetRelative(bool relative = true);
    /// Starts from this value rather than from the one the target has when the tween starts.
    template <class T>
    Tween& From(T value) {
        return FromPacked(TweenValue<T>::Pack(value));
    }
    Tween& SetClock(TweenClock clock);
    Tween& SetUnscaled() { return SetClock(TweenClock::Unscaled); }
    /// Keeps the tween once it has completed, so that it can be rewound or restarted; it still ends with its target.
    Tween& Keep(bool keep = true);
    /// Runs when it completes, also when it is completed by a call; not when it is killed.
    Tween& OnComplete(Action<> call);
    /// Runs after every advance.
    Tween& OnStep(Action<> call);

    /// Neither killed, nor completed and let go, nor without its target.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    /// One loop, the delay left out.
    float Duration() const;
    /// The time into the tween, the delay included.
    float Elapsed() const;

    void Pause();
    void Resume();
    /// Ends it at once; with `complete`, first puts it at its end and runs its completion.
    void Kill(bool complete = false);
    /// Puts it at its end and runs its completion. An endless tween ends its current loop.
    void Complete();
    /// Back to the start, paused; values go back to where they began.
    void Rewind();
    /// Back to the start, and playing.
    void Restart();
    /// To this time in the tween, the delay included, without calling back.
    void Goto(float seconds);

    Wait operator co_await() const;

protected:
    std::shared_ptr<TweenState> Lock() const { return state.lock(); }

private:
    friend class Sequence;

    Tween& FromPacked(Vec4 value);

    std::weak_ptr<TweenState> state;
};

/// Tweens and callbacks laid out on one timeline, which plays, loops and can be rewound as a whole. A tween put into
/// a sequence no longer runs by itself. A callback fires each time the playhead passes it going forward.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence& Append(const Tween& tween);
    /// Starts together with the last one added.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Action<> call);
    Sequence& InsertCallback(float at, Action<> call);
};

namespace Tweens {

/// The general form: reads the start value when the tween starts, and writes each new value.
Tween Make(const Object& target, std::function<Vec4()> read, std::function<void(Vec4)> write, Vec4 to, float duration);

/// From the value `get` gives when the tween starts to `to`. The functions are called only while `target` exists,
/// so they may use it.
template <class T>
Tween To(const Object& target, std::type_identity_t<std::function<T()>> get,
         std::type_identity_t<std::function<void(T)>> set, T to, float duration) {
    return Make(
        target, [get = std::move(get)] { return TweenValue<T>::Pack(get()); },
        [set = std::move(set)](Vec4 value) { set(TweenValue<T>::Unpack(value)); }, TweenValue<T>::Pack(to), duration);
}

/// A value that lives only in the setter, such as an image's fill.
template <class T>
Tween Value(const Object& target, T from, std::type_identity_t<T> to, float duration,
            std::type_identity_t<std::function<void(T)>> set) {
    Tween tween = To<T>(
        target, [from] { return from; }, std::move(set), to, duration);
    return tween.From(from);
}

/// Whole numbers counting from one to the other; `set` is called each time the number changes.
Tween CountUp(const Object& target, int from, int to, float duration, std::function<void(int)> set);

/// Local position: the pivot in the parent's frame.
Tween Move(Node& node, Vec2 to, float duration);
Tween MoveX(Node& node, float to, float duration);
Tween MoveY(Node& node, float to, float duration);
Tween MoveWorld(Node& node, Vec2 to, float duration);
Tween MoveWorldX(Node& node, float to, float duration);
Tween MoveWorldY(Node& node, float to, float duration);
Tween MoveAnchored(Node& node, Vec2 to, float duration);
Tween MoveAnchoredX(Node& node, float to, float duration);
Tween MoveAnchoredY(Node& node, float to, float duration);
/// Along the path by the fraction travelled, in the parent's frame.
Tween MovePath(Node& node, Path path, float duration);
Tween Scale(Node& node, Vec2 to, float duration);
Tween Scale(Node& node, float to, float duration);
/// To the angle, counting whole turns: 720 spins twice.
Tween Rotate(Node& node, float degrees, float duration);
/// Adds the turn bit by bit, so it combines with other rotations of the node.
Tween RotateBy(Node& node, float degrees, float duration);
Tween Size(Node& node, Vec2 to, float duration);
Tween Width(Node& node, float to, float duration);
Tween Height(Node& node, float to, float duration);
Tween Alpha(CanvasGroup& group, float to, float duration);
Tween Alpha(Graphic& graphic, float to, float duration);
Tween Tint(Graphic& graphic, Color to, float duration);

/// An empty sequence that `owner` owns.
Sequence NewSequence(const Object& owner);

/// Ends every tween and sequence of this target; with `complete`, each is put at its end and calls back first.
/// Returns how many there were.
int Kill(const Object& target, bool complete = false);
void Pause(const Object& target);
void Resume(const Object& target);
bool IsTweening(const Object& target);
void KillAll();
/// The tweens that are running by themselves, not within sequences.
int ActiveCount();
/// Those of them that are playing and will end by themselves: the ones that move things on, not endless loops.
int EndingCount();

/// The ease of tweens whose ease is Ease::None; OutQuad at first.
void SetDefaultEase(Ease ease);
Ease DefaultEase();
/// Verbose: every tween that starts is logged with its target and the number running; off by default.
void SetVerboseLog(bool verbose);
bool VerboseLog();

/// The longest step the manual clock takes at once.
inline constexpr float kManualClockLongestStep = 0.05f;
/// Advances the tweens on the manual clock. One system steps it, once a frame.
void StepManualClock(float seconds);

} // namespace Tweens

} // namespace Velmora
