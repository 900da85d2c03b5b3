/*
 * Runs tweens and sequences: each is a shared state that a per-run Runner advances every frame,
 * while the handles users hold only refer to it weakly. Advance moves a state's playhead with
 * Seek, which writes the value or, for a sequence, places its children through Seek in turn.
 * Callbacks run in the middle of this and may start, kill or rearrange tweens, so the walks that
 * run them work on copies and check again for ended states. Killing only sets a flag; the Runner
 * drops the state at its next prune. A child belongs to its sequence from Insert on, and the
 * Runner then leaves it alone.
 */
#include "engine/anim/Tween.h"

#include <cmath>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Velmora {

struct TweenState {
    struct Entry {
        // Seconds from the start of one loop of the sequence, not below 0.
        float at = 0;
        // An entry with a tween is a child; one without is a callback.
        std::shared_ptr<TweenState> tween;
        Action<> call;
        // Set once the playhead has passed the callback and cleared by ResetLoop, so the call runs
        // once per loop.
        bool called = false;
    };

    // An id, so the state does not keep its target alive; Ended() notices when it is gone.
    ObjectId target;
    std::function<Vec4()> read;
    std::function<void(Vec4)> write;
    Vec4 from{0};
    Vec4 to{0};
    // The end as the caller gave it, either a value or an offset. Capture works out `to` from it.
    Vec4 given{0};
    bool hasFrom = false;
    bool relative = false;
    // Stays set through a rewind, so a restart plays again from the first start value rather than
    // from wherever the target is by then.
    bool captured = false;
    /// Written since it was last rewound.
    bool touched = false;

    bool isSequence = false;
    std::vector<Entry> entries;
    // How far intervals and callbacks stretch the sequence beyond its tweens.
    float intervalEnd = 0;
    // The start of the tween inserted last, where Join puts the next one.
    float lastStart = 0;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::None;
    // NaN means that no strength was given, and the ease then uses its own default.
    float overshoot = std::numeric_limits<float>::quiet_NaN();
    std::shared_ptr<const Curve> curve;
    // -1 for endless, otherwise the number of plays.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    TweenClock clock = TweenClock::Scaled;
    bool keep = false;
    Action<> onComplete;
    Action<> onStep;

    // Seconds played, counting the delay and all earlier loops.
    float position = 0;
    bool paused = false;
    bool killed = false;
    bool complete = false;
    bool inSequence = false;

    bool Ended() const { return killed || !target.Exists(); }
};

namespace {

// Infinity works in the sums and limits as it is: taking the smaller of it and a position leaves
// the position.
constexpr float kEndless = std::numeric_limits<float>::infinity();

struct Runner : Object {
    Runner() {
        // Only two clocks run by frame; tweens on the manual clock move through StepManualClock.
        FrameLoop::Get().On(Phase::Tweens, {this, [this] {
                                                Advance(TweenClock::Scaled, Time::Delta());
                                                Advance(TweenClock::Unscaled, Time::UnscaledDelta());
                                            }});
    }

    void Advance(TweenClock clock, float seconds);
    void Prune() {
        std::erase_if(tweens, [](const auto& tween) { return tween->Ended() || tween->inSequence; });
    }

    std::vector<std::shared_ptr<TweenState>> tweens;
    Ease defaultEase = Ease::OutQuad;
    bool verboseLog = false;
};

Runner& TheRunner() {
    return PerRun<Runner>();
}

// Declared ahead because the two lengths call each other: a sequence's loop depends on its
// children's totals, and a child may be a sequence.
float LoopLength(const TweenState& tween);

float TotalLength(const TweenState& tween) {
    if (tween.loops < 0) {
        return kEndless;
    }
    // The delay is waited out once, not before every loop: a delay of 1 and three loops of 2 make
    // 7.
    return tween.delay + LoopLength(tween) * static_cast<float>(std::max(1, tween.loops));
}

float LoopLength(const TweenState& tween) {
    if (!tween.isSequence) {
        return std::max(0.0f, tween.duration);
    }
    // The latest end of all. Tweens of total length 2 at 0 and 1 at 1.5 give 2.5. It is worked out
    // on every call, so settings changed on a child after Insert still count.
    float length = tween.intervalEnd;
    for (const TweenState::Entry& entry : tween.entries) {
        length = std::max(length, entry.at + (entry.tween ? TotalLength(*entry.tween) : 0));
    }
    return length;
}

/// Which loop a time after the delay falls in, and how far into it. The very end belongs to the last loop.
std::pair<int, float> SplitLoops(const TweenState& tween, float time) {
    const float length = LoopLength(tween);
    if (length <= 0) {
        return {std::max(0, tween.loops - 1), 0};
    }
    // Without this, the end of three loops of 2 would fall at the start of a fourth, and the value
    // would jump back. Time 6 gives loop 2 with 2 seconds played.
    if (tween.loops >= 0 && time >= length * static_cast<float>(std::max(1, tween.loops))) {
        return {std::max(1, tween.loops) - 1, length};
    }
    const float loop = std::floor(time / length);
    return {static_cast<int>(loop), time - loop * length};
}

bool Backwards(const TweenState& tween, int loop) {
    // Loops count from 0, so the second one is the first to run back, and a yoyo of two loops ends
    // at its start value.
    return tween.loopType == LoopType::Yoyo && loop % 2 == 1;
}

float Progress(const TweenState& tween, float t) {
    // A curve goes before the ease, which is why setting an ease clears it.
    if (tween.curve) {
        return tween.curve->Evaluate(t);
    }
    // Looked up at every write, so a new default also reaches running tweens whose ease was left
    // unset.
    const Ease ease = tween.ease == Ease::None ? TheRunner().defaultEase : tween.ease;
    return std::isnan(tween.overshoot) ? EvaluateEase(ease, t) : EvaluateEase(ease, t, tween.overshoot);
}

// Settles both ends when the delay is over, not when the tween is made, so a tween appended to a
// sequence starts from where the one before it left the value. A relative 5 from a current 10 ends
// at 15.
void Capture(TweenState& tween) {
    if (tween.captured) {
        return;
    }
    tween.captured = true;
    tween.from = tween.hasFrom ? tween.from : tween.read ? tween.read() : Vec4(0);
    tween.to = tween.relative ? tween.from + tween.given : tween.given;
}

void WriteAt(TweenState& tween, float t) {
    const float progress = Progress(tween, t);
    // At full progress the end value is written as it is, free of the rounding that the blend
    // could bring.
    tween.write(progress == 1 ? tween.to : tween.from + (tween.to - tween.from) * progress);
}

void Seek(TweenState& tween, float position, bool callBack);
void Rewind(TweenState& tween);

/// Puts a sequence at a time within one loop. Tweens not reached yet go back to their starts, latest first, so that
/// earlier ones win where several drive the same value.
void PlaceSequence(TweenState& sequence, float time, bool forward, bool callBack) {
    // Children's callbacks can add to the sequence, which would upset a walk over the live list.
    const std::vector<TweenState::Entry> entries = sequence.entries;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->tween && entry->at > time && entry->tween->touched) {
            Rewind(*entry->tween);
        }
    }
    for (const TweenState::Entry& entry : entries) {
        if (sequence.Ended()) {
            return;
        }
        if (entry.tween && entry.at <= time) {
            // Children that are done are written again too, held at their end, in order of
            // insertion. Where two drive the same value, the one inserted later wins once it has
            // started.
            Seek(*entry.tween, std::min(time - entry.at, TotalLength(*entry.tween)), callBack);
        }
    }
    // Works on the live entries because the marks must last. Entries added by a callback during
    // this walk wait for the next placement.
    for (size_t index = 0; index < entries.size() && index < sequence.entries.size(); ++index) {
        TweenState::Entry& entry = sequence.entries[index];
        if (sequence.Ended()) {
            return;
        }
        // Running backwards, the playhead comes from the end, so a callback is due once the time
        // has fallen to it.
        if (entry.tween || entry.called || !(forward ? time >= entry.at : time <= entry.at)) {
            continue;
        }
        // Marked even when callbacks are off, so a call passed over by Goto does not run late in
        // the same loop.
        entry.called = true;
        if (callBack) {
            RunGuarded(entry.call);
        }
    }
}

// Makes callbacks and the children's completions due again for the loop about to play.
void ResetLoop(TweenState& sequence) {
    for (TweenState::Entry& entry : sequence.entries) {
        entry.called = false;
        if (entry.tween) {
            entry.tween->complete = false;
        }
    }
}

/// Moves the playhead, writing the value there. A sequence walks through every loop it crosses, so that nothing in
/// it is skipped on a long frame.
void Seek(TweenState& tween, float position, bool callBack) {
    if (tween.Ended()) {
        return;
    }
    // Taken before the playhead moves, as a sequence needs it below to know which loops it
    // crosses.
    const float previous = tween.position;
    tween.position = position;
    tween.touched = true;
    const float time = position - tween.delay;
    if (!tween.isSequence) {
        if (time < 0) {
            // Before its start a tween leaves the target alone, unless it has already run and is
            // being moved back into its delay.
            if (tween.captured) {
                WriteAt(tween, 0);
            }
        } else {
            Capture(tween);
            const auto [loop, within] = SplitLoops(tween, time);
            const float length = LoopLength(tween);
            // A tween without length is at its end at once.
            const float t = length <= 0 ? 1 : within / length;
            WriteAt(tween, Backwards(tween, loop) ? 1 - t : t);
        }
    } else if (time >= 0) {
        const float length = LoopLength(tween);
        // -1 stands for coming out of the delay or moving back. The walk then starts at loop 0 and
        // resets it first.
        const int firstLoop =
            previous - tween.delay < 0 || previous > position ? -1 : SplitLoops(tween, previous - tween.delay).first;
        const auto [lastLoop, within] = SplitLoops(tween, time);
        // With loops of 2 seconds, going from 1.5 to 4.5 plays loop 0 to its end, loop 1 in full
        // and loop 2 up to 0.5.
        for (int loop = std::max(0, firstLoop); loop <= lastLoop; ++loop) {
            if (loop > firstLoop) {
                ResetLoop(tween);
            }
            const float played = loop < lastLoop ? length : within;
            const bool backwards = Backwards(tween, loop);
            PlaceSequence(tween, backwards ? length - played : played, !backwards, callBack);
            if (tween.Ended()) {
                return;
            }
        }
    }
    // With callbacks off the tween is not marked complete, so its completion still runs at the
    // next advance.
    if (callBack && !tween.Ended() && !tween.complete && tween.loops >= 0 && position >= TotalLength(tween)) {
        // Set before the call, so that a callback which moves this tween again does not run the
        // completion twice.
        tween.complete = true;
        RunGuarded(tween.onComplete);
    }
}

void Rewind(TweenState& tween) {
    if (tween.isSequence) {
        // Latest first, so the earliest tween of a shared value writes last and its start value
        // remains.
        for (auto entry = tween.entries.rbegin(); entry != tween.entries.rend(); ++entry) {
            if (entry->tween) {
                Rewind(*entry->tween);
            }
        }
        ResetLoop(tween);
    } else if (tween.captured && !tween.Ended()) {
        // A tween that has not captured has written nothing, so there is nothing to put back.
        WriteAt(tween, 0);
    }
    tween.position = 0;
    tween.complete = false;
    tween.touched = false;
}

/// Puts the tween at its end, running its completion.
void Finish(TweenState& tween) {
    if (tween.Ended() || tween.complete) {
        return;
    }
    float end = TotalLength(tween);
    // An endless tween ends with the loop it is in: at 5 seconds with loops of 2 it goes to 6. Its
    // loop count becomes 3, as Seek only completes tweens whose count is finite.
    if (tween.loops < 0) {
        const float length = LoopLength(tween);
        const float time = std::max(0.0f, tween.position - tween.delay);
        end = tween.delay + (length <= 0 ? 0 : (std::floor(time / length) + 1) * length);
        tween.loops = static_cast<int>(std::lround((end - tween.delay) / std::max(length, 1e-6f)));
    }
    Seek(tween, end, true);
}

void AfterAdvance(TweenState& tween) {
    if (!tween.Ended()) {
        RunGuarded(tween.onStep);
    }
    // Checked after the callbacks, so a tween that its own completion has restarted is no longer
    // complete and lives on.
    if (tween.complete && !tween.keep) {
        tween.killed = true;
    }
}

void Runner::Advance(TweenClock clock, float seconds) {
    // A copy: callbacks start and kill tweens. Those started now wait for the next frame.
    const std::vector<std::shared_ptr<TweenState>> running = tweens;
    for (const auto& tween : running) {
        // Checked for each tween in turn, because callbacks of earlier ones in this pass may have
        // killed, paused or adopted it.
        if (tween->Ended() || tween->inSequence || tween->paused || tween->complete || tween->clock != clock) {
            continue;
        }
        // Stops exactly at the end, however long the frame was.
        Seek(*tween, std::min(tween->position + seconds, TotalLength(*tween)), true);
        AfterAdvance(*tween);
    }
    Prune();
}

std::shared_ptr<TweenState> Add(const Object& target) {
    auto tween = std::make_shared<TweenState>();
    tween->target = target.InstanceId();
    // The list is what keeps a new state alive, and being in it is enough to run: there is no
    // separate start.
    TheRunner().tweens.push_back(tween);
    if (TheRunner().verboseLog) {
        const Node* node = dynamic_cast<const Node*>(&target);
        Log::Info(fmt::format("tween started on {}, {} running", node ? node->Path() : std::string("an object"),
                              TheRunner().tweens.size()));
    }
    return tween;
}

} // namespace

// The handle

Tween& Tween::SetEase(Ease ease) {
    // Lock gives nothing once the state is gone, and the setters then do nothing, so a chain on an
    // old or empty handle has no effect.
    if (const auto tween = Lock()) {
        tween->ease = ease;
        tween->curve = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    SetEase(ease);
    if (const auto tween = Lock()) {
        tween->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetEase(Curve curve) {
    if (const auto tween = Lock()) {
        tween->curve = std::make_shared<const Curve>(std::move(curve));
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (const auto tween = Lock()) {
        // The playhead counts the delay, so changing it on a running tween shifts its loops: at
        // position 3, a new delay of 1 leaves 2 seconds played.
        tween->delay = std::max(0.0f, seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (const auto tween = Lock()) {
        // 0 counts as one play, and any negative count as endless.
        tween->loops = count < 0 ? -1 : std::max(1, count);
        tween->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (const auto tween = Lock()) {
        // Read once by Capture, so it has no effect on a tween that has started.
        tween->relative = relative;
    }
    return *this;
}

Tween& Tween::FromPacked(Vec4 value) {
    if (const auto tween = Lock()) {
        // Given before the start, this is also what a relative end counts from. Given later, it
        // moves the start only, as the end is already settled.
        tween->from = value;
        tween->hasFrom = true;
    }
    return *this;
}

Tween& Tween::SetClock(TweenClock clock) {
    if (const auto tween = Lock()) {
        tween->clock = clock;
    }
    return *this;
}

Tween& Tween::Keep(bool keep) {
    if (const auto tween = Lock()) {
        tween->keep = keep;
    }
    return *this;
}

Tween& Tween::OnComplete(Action<> call) {
    if (const auto tween = Lock()) {
        tween->onComplete = std::move(call);
    }
    return *this;
}

Tween& Tween::OnStep(Action<> call) {
    if (const auto tween = Lock()) {
        tween->onStep = std::move(call);
    }
    return *this;
}

bool Tween::IsActive() const {
    const auto tween = Lock();
    // The last part covers the time between completing and being killed, as seen from within a
    // completion callback.
    return tween && !tween->Ended() && !(tween->complete && !tween->keep);
}

bool Tween::IsPlaying() const {
    const auto tween = Lock();
    // IsActive comes first because it is false for a missing state, which must not be read.
    return IsActive() && !tween->paused && !tween->complete;
}

bool Tween::IsComplete() const {
    const auto tween = Lock();
    // A tween that is not kept is dropped soon after completing, and this is false again once its
    // state is gone.
    return tween && tween->complete;
}

float Tween::Duration() const {
    const auto tween = Lock();
    return tween ? LoopLength(*tween) : 0;
}

float Tween::Elapsed() const {
    const auto tween = Lock();
    return tween ? tween->position : 0;
}

void Tween::Pause() {
    if (const auto tween = Lock()) {
        tween->paused = true;
    }
}

void Tween::Resume() {
    if (const auto tween = Lock()) {
        tween->paused = false;
    }
}

void Tween::Kill(bool complete) {
    if (const auto tween = Lock()) {
        if (complete) {
            // Must come before the flag, since Finish does nothing for an ended tween. Without it
            // the value stays where it is and no completion runs.
            Finish(*tween);
        }
        tween->killed = true;
    }
}

void Tween::Complete() {
    if (const auto tween = Lock()) {
        Finish(*tween);
        // Unlike Kill, this also runs the step callback and lets a kept tween live on.
        AfterAdvance(*tween);
    }
}

void Tween::Rewind() {
    if (const auto tween = Lock()) {
        Velmora::Rewind(*tween);
        tween->paused = true;
    }
}

void Tween::Restart() {
    if (const auto tween = Lock()) {
        Velmora::Rewind(*tween);
        tween->paused = false;
    }
}

void Tween::Goto(float seconds) {
    if (const auto tween = Lock()) {
        if (seconds < tween->position) {
            // Going back starts over, so a sequence clears its marks and puts back children beyond
            // the new time. The seconds count the delay.
            Velmora::Rewind(*tween);
        }
        Seek(*tween, std::clamp(seconds, 0.0f, TotalLength(*tween)), false);
    }
}

Wait Tween::operator co_await() const {
    // The weak reference keeps the wait from holding the tween alive. Being killed or losing its
    // target ends the wait as well as completing does.
    return Until([weak = state] {
        const auto tween = weak.lock();
        return !tween || tween->Ended() || tween->complete;
    });
}

// Sequences

Sequence& Sequence::Insert(float at, const Tween& tween) {
    const auto sequence = Lock();
    const auto child = tween.Lock();
    // A tween can sit in one sequence only, and not in itself; otherwise the call changes nothing.
    if (!sequence || !child || child == sequence || child->inSequence) {
        return *this;
    }
    // An endless child would make the loop infinitely long, and the sequence would not complete.
    if (child->loops < 0) {
        Log::Warning("an endless tween cannot be part of a sequence; it plays once");
        child->loops = 1;
    }
    // From here the sequence's clock and pauses apply. The child's own are not looked at, and time
    // it had already played is dropped.
    child->inSequence = true;
    child->paused = false;
    child->position = 0;
    sequence->lastStart = std::max(0.0f, at);
    TweenState::Entry entry;
    entry.at = sequence->lastStart;
    entry.tween = child;
    sequence->entries.push_back(std::move(entry));
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    const auto sequence = Lock();
    // After a tween of 2 seconds the next starts at 2, and a Join after that starts at 2 as well.
    return sequence ? Insert(LoopLength(*sequence), tween) : *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    const auto sequence = Lock();
    return sequence ? Insert(sequence->lastStart, tween) : *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (const auto sequence = Lock()) {
        // Adds no entry, only length: 3 seconds and an interval of 0.5 make the next Append start
        // at 3.5. Join still goes by the last tween.
        sequence->intervalEnd = LoopLength(*sequence) + std::max(0.0f, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Action<> call) {
    const auto sequence = Lock();
    return sequence ? InsertCallback(LoopLength(*sequence), std::move(call)) : *this;
}

Sequence& Sequence::InsertCallback(float at, Action<> call) {
    if (const auto sequence = Lock()) {
        TweenState::Entry entry;
        entry.at = std::max(0.0f, at);
        entry.call = std::move(call);
        sequence->entries.push_back(std::move(entry));
        // A callback later than everything else stretches the loop to its time, or the playhead
        // would not reach it.
        sequence->intervalEnd = std::max(sequence->intervalEnd, at);
    }
    return *this;
}

// Making tweens

namespace Tweens {

Tween Make(const Object& target, std::function<Vec4()> read, std::function<void(Vec4)> write, Vec4 to, float duration) {
    if (!target.Exists()) {
        return {};
    }
    const auto tween = Add(target);
    tween->read = std::move(read);
    tween->write = std::move(write);
    // Not `to`, which Capture fills in when the tween starts.
    tween->given = to;
    tween->duration = std::max(0.0f, duration);
    return Tween(tween);
}

Tween CountUp(const Object& target, int from, int to, float duration, std::function<void(int)> set) {
    // Shared, so that copies of the setter remember the same number. It starts empty, so the first
    // number is reported even if it is 0.
    auto shown = std::make_shared<std::optional<int>>();
    const auto write = [set = std::move(set), shown](float value) {
        const int number = static_cast<int>(std::lround(value));
        if (*shown != number) {
            *shown = number;
            set(number);
        }
    };
    return Value<float>(target, static_cast<float>(from), static_cast<float>(to), duration, write);
}

namespace {

/// A tween of one of the node's properties. The node is reached through a handle, and only while it exists.
template <class T>
Tween OfNode(Node& node, T (Node::*get)() const, void (Node::*set)(T), T to, float duration) {
    // The handle is used below without a check. That holds because Seek and Rewind look at Ended()
    // before they read or write.
    const Handle<Node> handle(&node);
    return To<T>(
        node, [handle, get] { return (handle.Get()->*get)(); }, [handle, set](T value) { (handle.Get()->*set)(value); },
        to, duration);
}

/// One coordinate of a vector property; the other keeps whatever it has meanwhile.
Tween OfNodeAxis(Node& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), int axis, float to, float duration) {
    const Handle<Node> handle(&node);
    return To<float>(
        node, [handle, get, axis] { return (handle.Get()->*get)()[axis]; },
        [handle, get, set, axis](float value) {
            // Read afresh at each write, so MoveX and MoveY can run on one node together, each
            // with its own ease.
            Vec2 current = (handle.Get()->*get)();
            current[axis] = value;
            (handle.Get()->*set)(current);
        },
        to, duration);
}

} // namespace

Tween Move(Node& node, Vec2 to, float duration) {
    return OfNode<Vec2>(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

Tween MoveX(Node& node, float to, float duration) {
    return OfNodeAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, to, duration);
}

Tween MoveY(Node& node, float to, float duration) {
    return OfNodeAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, to, duration);
}

Tween MoveWorld(Node& node, Vec2 to, float duration) {
    return OfNode<Vec2>(node, &Node::WorldPosition, &Node::SetWorldPosition, to, duration);
}

Tween MoveWorldX(Node& node, float to, float duration) {
    return OfNodeAxis(node, &Node::WorldPosition, &Node::SetWorldPosition, 0, to, duration);
}

Tween MoveWorldY(Node& node, float to, float duration) {
    return OfNodeAxis(node, &Node::WorldPosition, &Node::SetWorldPosition, 1, to, duration);
}

Tween MoveAnchored(Node& node, Vec2 to, float duration) {
    return OfNode<Vec2>(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, duration);
}

Tween MoveAnchoredX(Node& node, float to, float duration) {
    return OfNodeAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, 0, to, duration);
}

Tween MoveAnchoredY(Node& node, float to, float duration) {
    return OfNodeAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, 1, to, duration);
}

Tween MovePath(Node& node, Path path, float duration) {
    const Handle<Node> handle(&node);
    // Tweens the fraction of the path's length. Linear keeps the speed steady, and the node is
    // placed on the path from the first write, wherever it was.
    return Value<float>(node, 0, 1, duration,
                        [handle, path = std::move(path)](float t) { handle.Get()->SetLocalPosition(path.Sample(t)); })
        .SetEase(Ease::Linear);
}

Tween Scale(Node& node, Vec2 to, float duration) {
    return OfNode<Vec2>(node, &Node::Scale, &Node::SetScale, to, duration);
}

Tween Scale(Node& node, float to, float duration) {
    return Scale(node, Vec2(to), duration);
}

Tween Rotate(Node& node, float degrees, float duration) {
    // The angle is blended as a plain number: from 350 to 10 it turns back through 340 degrees.
    return OfNode<float>(node, &Node::Rotation, &Node::SetRotation, degrees, duration);
}

Tween RotateBy(Node& node, float degrees, float duration) {
    const Handle<Node> handle(&node);
    // How much has been added so far. Each write adds only the difference, 30 and then 15 for
    // values 30 and 45, so other turns of the node meanwhile are kept.
    auto turned = std::make_shared<float>(0);
    return Value<float>(node, 0, degrees, duration, [handle, turned](float value) {
        handle.Get()->SetRotation(handle.Get()->Rotation() + value - *turned);
        *turned = value;
    });
}

Tween Size(Node& node, Vec2 to, float duration) {
    return OfNode<Vec2>(node, &Node::Size, &Node::SetSize, to, duration);
}

Tween Width(Node& node, float to, float duration) {
    return OfNodeAxis(node, &Node::Size, &Node::SetSize, 0, to, duration);
}

Tween Height(Node& node, float to, float duration) {
    return OfNodeAxis(node, &Node::Size, &Node::SetSize, 1, to, duration);
}

Tween Alpha(CanvasGroup& group, float to, float duration) {
    // The tween belongs to the group itself, so that is the object to pass to Kill or Pause.
    const Handle<CanvasGroup> handle(&group);
    return To<float>(
        group, [handle] { return handle->alpha; }, [handle](float alpha) { handle->alpha = alpha; }, to, duration);
}

Tween Alpha(Graphic& graphic, float to, float duration) {
    const Handle<Graphic> handle(&graphic);
    return To<float>(
        graphic, [handle] { return handle->color.a; }, [handle](float alpha) { handle->color.a = alpha; }, to,
        duration);
}

Tween Tint(Graphic& graphic, Color to, float duration) {
    const Handle<Graphic> handle(&graphic);
    // Writes the whole colour, alpha included. Beside an Alpha tween on the same graphic,
    // whichever was started later has the last word each frame.
    return To<Color>(
        graphic, [handle] { return handle->color; }, [handle](Color color) { handle->color = color; }, to, duration);
}

Sequence NewSequence(const Object& owner) {
    if (!owner.Exists()) {
        return {};
    }
    const auto sequence = Add(owner);
    sequence->isSequence = true;
    return Sequence(sequence);
}

int Kill(const Object& target, bool complete) {
    // Does not make a Runner just to find it empty.
    Runner* runner = PerRunIfMade<Runner>();
    if (!runner) {
        return 0;
    }
    int count = 0;
    // A copy, because completions may start new tweens; those are not killed.
    const std::vector<std::shared_ptr<TweenState>> running = runner->tweens;
    for (const auto& tween : running) {
        // Children are passed over, as they stop with their sequence, and it counts as one.
        if (tween->target == target.InstanceId() && !tween->Ended() && !tween->inSequence) {
            ++count;
            Tween(tween).Kill(complete);
        }
    }
    return count;
}

namespace {

template <class Visit>
void ForEachOf(const Object& target, Visit visit) {
    if (Runner* runner = PerRunIfMade<Runner>()) {
        // Walks the live list, so the visitor must not start tweens or run callbacks.
        for (const auto& tween : runner->tweens) {
            if (tween->target == target.InstanceId() && !tween->Ended() && !tween->inSequence) {
                visit(*tween);
            }
        }
    }
}

} // namespace

void Pause(const Object& target) {
    ForEachOf(target, [](TweenState& tween) { tween.paused = true; });
}

void Resume(const Object& target) {
    ForEachOf(target, [](TweenState& tween) { tween.paused = false; });
}

bool IsTweening(const Object& target) {
    bool found = false;
    // Paused tweens count, while kept ones that are complete do not.
    ForEachOf(target, [&](TweenState& tween) { found = found || !tween.complete; });
    return found;
}

void KillAll() {
    if (Runner* runner = PerRunIfMade<Runner>()) {
        for (const auto& tween : runner->tweens) {
            // The flag is needed besides clearing the list, for an advance may be walking its own
            // copy. No completions run.
            tween->killed = true;
        }
        runner->tweens.clear();
    }
}

int ActiveCount() {
    Runner* runner = PerRunIfMade<Runner>();
    if (!runner) {
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(runner->tweens, [](const auto& tween) {
        return !tween->Ended() && !tween->inSequence && !(tween->complete && !tween->keep);
    }));
}

int EndingCount() {
    Runner* runner = PerRunIfMade<Runner>();
    if (!runner) {
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(runner->tweens, [](const auto& tween) {
        // Those that will end if left to run, so paused and endless ones are left out, though
        // ActiveCount includes them.
        return !tween->Ended() && !tween->inSequence && !tween->complete && !tween->paused && tween->loops >= 0;
    }));
}

void SetDefaultEase(Ease ease) {
    TheRunner().defaultEase = ease == Ease::None ? kFallbackEase : ease;
}

Ease DefaultEase() {
    return TheRunner().defaultEase;
}

void SetVerboseLog(bool verbose) {
    TheRunner().verboseLog = verbose;
}

bool VerboseLog() {
    return TheRunner().verboseLog;
}

void StepManualClock(float seconds) {
    // A step over the limit is cut, and the rest of it is not made up later.
    TheRunner().Advance(TweenClock::Manual, std::clamp(seconds, 0.0f, kManualClockLongestStep));
}

} // namespace Tweens

} // namespace Velmora
