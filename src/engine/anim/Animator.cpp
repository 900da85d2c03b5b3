/*
 * Plays a controller's states by writing their clips' curves into nodes and component fields. Each
 * animation phase the system calls Update on the enabled animators, which moves the playhead,
 * writes the pose through the bound channels, raises the events just passed and then deals with
 * the end of the state. Curves are bound to their targets once per clip and cached. The serial
 * rises with each state started; the update, the event code and the playbacks compare it to notice
 * that a hook or an event has replaced the state they began with.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace Velmora {
namespace {

constexpr std::string_view kLayerPrefix = "Base Layer.";

// "Base Layer.open" and "open" both name the state "open".
std::string_view BareName(std::string_view state) {
    return state.starts_with(kLayerPrefix) ? state.substr(kLayerPrefix.size()) : state;
}

/// Steps the running animators, in the order they were enabled.
struct AnimatorSystem : Object {
    AnimatorSystem() {
        FrameLoop::Get().On(Phase::Animation, {this, [this] { Step(); }});
    }

    void Step() {
        // A copy, since an update can enable or disable animators and so change the list. One
        // enabled during the step first runs in the next.
        const std::vector<Handle<Animator>> running = animators;
        for (const Handle<Animator>& animator : running) {
            // Tested again here because an earlier animator in the same step may have destroyed or
            // disabled this one.
            if (animator && animator->IsActiveAndEnabled()) {
                RunGuarded([&] { animator->Update(animator->unscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
            }
        }
        std::erase_if(animators, [](const Handle<Animator>& animator) { return !animator; });
    }

    std::vector<Handle<Animator>> animators;
};

// Gives the index of a one-letter part, or -2 when it does not fit; -1 is kept for "every part".
// For example "z" is 2 in a vector of three but -2 in one of two, and "g" of a colour is 1.
int PartOf(std::string_view suffix, int size, bool colour) {
    const std::string_view names = colour ? "rgba" : "xyzw";
    if (suffix.size() != 1) {
        return -2;
    }
    const size_t part = names.find(suffix[0]);
    return part == std::string_view::npos || static_cast<int>(part) >= size ? -2 : static_cast<int>(part);
}

} // namespace

// Channels

bool Animator::Channel::IsLive() const {
    // A channel on a node property never had a component, so the node decides. Otherwise the
    // component must still exist, because the address points into it. Call this before Read or
    // Write.
    return component.InstanceId().IsNone() ? node.Get() != nullptr : component.Get() != nullptr;
}

float Animator::Channel::Read() const {
    const Node& target = *node;
    // A channel for every part reads the first one, so a uniform scale is read from x.
    const auto pick = [this](auto vector) { return vector[std::max(0, part)]; };
    switch (this->target) {
    case Target::Active: return target.IsActiveSelf() ? 1 : 0;
    case Target::Position: return pick(target.LocalPosition());
    case Target::Anchored: return pick(target.AnchoredPosition());
    case Target::Scale: return pick(target.Scale());
    case Target::Rotation: return target.Rotation();
    case Target::Size: return pick(target.Size());
    case Target::Float: return *static_cast<const float*>(address);
    case Target::Int: return static_cast<float>(*static_cast<const int*>(address));
    case Target::Bool: return *static_cast<const bool*>(address) ? 1 : 0;
    case Target::Vector: return static_cast<const float*>(address)[std::max(0, part)];
    case Target::Tint: return static_cast<const float*>(address)[std::max(0, part)];
    }
    return 0;
}

void Animator::Channel::Write(float value) const {
    Node& target = *node;
    // Builds the whole vector for a setter. Writing 9 to part 1 of (3, 4) gives (3, 9); with part
    // -1 both numbers become 9.
    const auto place = [this, value](Vec2 vector) {
        if (part < 0) {
            return Vec2(value);
        }
        vector[part] = value;
        return vector;
    };
    switch (this->target) {
    case Target::Active:
        // A curve writes every frame, but the node is switched only when the flag really changes.
        if (target.IsActiveSelf() != (value > 0.5f)) {
            target.SetActive(value > 0.5f);
        }
        break;
    case Target::Position: target.SetLocalPosition(place(target.LocalPosition())); break;
    case Target::Anchored: target.SetAnchoredPosition(place(target.AnchoredPosition())); break;
    case Target::Scale: target.SetScale(place(target.Scale())); break;
    case Target::Rotation: target.SetRotation(value); break;
    case Target::Size: target.SetSize(place(target.Size())); break;
    case Target::Float: *static_cast<float*>(address) = value; break;
    // Halves round away from zero, so 2.5 becomes 3.
    case Target::Int: *static_cast<int*>(address) = static_cast<int>(std::lround(value)); break;
    case Target::Bool: *static_cast<bool*>(address) = value > 0.5f; break;
    case Target::Vector:
    case Target::Tint:
        // Vectors and colours are written as a run of floats, with size as the bound; part -1
        // fills all of them.
        for (int index = 0; index < size; ++index) {
            if (part < 0 || part == index) {
                static_cast<float*>(address)[index] = value;
            }
        }
        break;
    }
}

// The same names as the property table in Bind; a property added to one belongs in the other too.
const std::vector<std::string_view>& Animator::NodeProperties() {
    static const std::vector<std::string_view> names{"active", "position", "localPosition", "anchoredPosition",
                                                     "scale",  "rotation", "size"};
    return names;
}

// Resolves one curve to the place it writes: first the node by path, then either a node property
// or a field of a component. On failure it returns nothing and describes the problem in fault if
// the caller passed one. It caches nothing, so Validate can use it as a plain check.
std::optional<Animator::Channel> Animator::Bind(const AnimationClip& clip, size_t index, std::string* fault) const {
    const ClipCurve& curve = clip.curves[index];
    const auto fail = [&](std::string_view what) {
        if (fault) {
            *fault = fmt::format("clip \"{}\" animates {} at \"{}\" ({} {})", clip.name, what, curve.path,
                                 curve.component.empty() ? "node" : curve.component, curve.field);
        }
        return std::nullopt;
    };
    Channel channel;
    // Curves that fail to bind are left out of the channel list, so each channel has to remember
    // its curve's index.
    channel.curve = index;
    channel.node = GetNode().Find(curve.path);
    if (!channel.node) {
        return fail("a missing node");
    }
    // "color.a" splits into the name "color" and the suffix "a". Without a dot the name is the
    // whole field and the suffix is empty.
    const size_t dot = curve.field.find('.');
    const std::string_view name = std::string_view(curve.field).substr(0, dot);
    const std::string_view suffix = dot == std::string::npos ? "" : std::string_view(curve.field).substr(dot + 1);
    const auto setPart = [&](int size, bool colour) {
        channel.size = size;
        // No suffix means every part; only a suffix that does not fit makes this return false.
        channel.part = suffix.empty() ? -1 : PartOf(suffix, size, colour);
        return channel.part != -2;
    };

    if (curve.component.empty() || curve.component == "Node") {
        static const std::vector<std::pair<std::string_view, Target>> properties{
            {"active", Target::Active}, {"position", Target::Position},         {"localPosition", Target::Position},
            {"scale", Target::Scale},   {"anchoredPosition", Target::Anchored}, {"rotation", Target::Rotation},
            {"size", Target::Size}};
        const auto property = std::ranges::find(properties, name, &std::pair<std::string_view, Target>::first);
        if (property == properties.end()) {
            return fail("an unknown property");
        }
        channel.target = property->second;
        const bool scalar = channel.target == Target::Active || channel.target == Target::Rotation;
        // Active and rotation are single numbers and take no suffix; the others have two parts. So
        // "rotation.x" and "position.z" are both refused.
        if (scalar ? !suffix.empty() : !setPart(2, false)) {
            return fail("an unknown part of a property");
        }
        return channel;
    }

    for (int each = 0; each < channel.node->ComponentCount(); ++each) {
        Component* component = channel.node->ComponentAt(each);
        const ComponentType* type = component->RegisteredType();
        // The first component of the class decides. If it lacks the field, binding fails without
        // trying a second one of the same class.
        if (!type || type->name != curve.component) {
            continue;
        }
        const FieldList fields = component->Fields();
        const Field* field = fields.Find(name);
        if (!field) {
            return fail("an unknown field");
        }
        // The handle is kept beside the raw address so that IsLive can tell when the address has
        // gone.
        channel.component = component;
        channel.address = field->address;
        bool fits = true;
        if (field->As<float>()) {
            channel.target = Target::Float;
            fits = suffix.empty();
        } else if (field->As<int>()) {
            channel.target = Target::Int;
            fits = suffix.empty();
        } else if (field->As<bool>()) {
            channel.target = Target::Bool;
            fits = suffix.empty();
        } else if (field->As<Vec2>() || field->As<Vec3>() || field->As<Vec4>()) {
            channel.target = Target::Vector;
            fits = setPart(field->As<Vec2>() ? 2 : field->As<Vec3>() ? 3 : 4, false);
        } else if (field->As<Color>()) {
            channel.target = Target::Tint;
            fits = setPart(4, true);
        } else {
            return fail("a field that is not a number, flag, vector or colour");
        }
        if (!fits) {
            return fail("an unknown part of a field");
        }
        return channel;
    }
    return fail("a missing component");
}

// Binds a clip on first use and keeps the result, so a curve that cannot be bound is logged once
// per binding and not every frame. The reference points into the cache; do not hold it across
// anything that may bind another clip or call Rebind.
const std::vector<Animator::Channel>& Animator::ChannelsOf(const std::shared_ptr<AnimationClip>& clip) {
    const auto found = std::ranges::find(bindings, clip, &decltype(bindings)::value_type::first);
    if (found != bindings.end()) {
        return found->second;
    }
    std::vector<Channel> channels;
    for (size_t index = 0; index < clip->curves.size(); ++index) {
        std::string fault;
        if (std::optional<Channel> channel = Bind(*clip, index, &fault)) {
            channels.push_back(*channel);
        } else {
            Log::Warning(fmt::format("{}: {}", GetNode().Path(), fault));
        }
    }
    return bindings.emplace_back(clip, std::move(channels)).second;
}

// Needed when nodes or components under the animator have been replaced. Clearing held makes the
// next update write the pose even if the playhead stands still.
void Animator::Rebind() {
    bindings.clear();
    current.held = false;
}

// Playing

AnimatorPlayback Animator::Play(std::string_view state, float normalizedTime) {
    // Play cuts to the state without a blend. Playing the current state again restarts it under a
    // new serial, so playbacks from before count as done.
    if (!StartState(state, normalizedTime, 0)) {
        Log::Warning(fmt::format("{}: the animator has no state \"{}\"", GetNode().Path(), state));
        return {};
    }
    return AnimatorPlayback(this, serial);
}

// Switches to a state, or returns false and leaves the current one playing untouched when the
// state or its clip is not found. It writes no pose itself; the next Update does.
bool Animator::StartState(std::string_view name, float normalizedTime, float transition) {
    const AnimatorState* state = controller ? controller->FindState(BareName(name)) : nullptr;
    AnimationClip* clip = state ? controller->ClipOf(*state) : nullptr;
    if (!clip) {
        return false;
    }
    // Finds the shared pointer behind the plain one, so the clip stays alive while it plays.
    // ClipOf has to return a clip from this same list.
    const auto shared =
        std::ranges::find_if(controller->clips, [clip](const auto& each) { return each.get() == clip; });
    ++serial;
    current = {};
    current.state = *state;
    current.clip = *shared;
    // A normalized time of 0.5 in a clip of 0.4 seconds starts at 0.2, and events before that
    // point are not raised.
    current.position = current.start = current.eventsFrom = Clamp01(normalizedTime) * clip->Length();
    blend = {};
    if (transition > 0) {
        blend.duration = transition;
        // The blend starts from what the targets hold now, whatever wrote it. A dead channel still
        // adds a 0, which keeps this list in step with the channels by index.
        for (const Channel& channel : ChannelsOf(current.clip)) {
            blend.from.push_back(channel.IsLive() ? channel.Read() : 0);
        }
    }
    return true;
}

bool Animator::HasState(std::string_view state) const {
    return controller && controller->FindState(BareName(state));
}

bool Animator::IsInState(std::string_view state) const {
    // The first test keeps an animator that has played nothing from matching an empty name.
    return !current.state.name.empty() && current.state.name == BareName(state);
}

std::string Animator::CurrentStateFullName() const {
    return current.state.name.empty() ? "" : std::string(kLayerPrefix) + current.state.name;
}

float Animator::ClipLength() const {
    return current.clip ? current.clip->Length() : 0;
}

float Animator::NormalizedTime() const {
    const float length = ClipLength();
    if (!current.clip) {
        return 0;
    }
    // A clip of no length counts as fully played.
    if (length <= 0) {
        return 1;
    }
    // A looping state goes on past 1: position 0.75 in a clip of 0.3 gives 2.5, the third round
    // half done.
    return current.state.loop ? current.position / length : Clamp01(current.position / length);
}

// The time one pass takes at the current rate: a clip of 0.6 at rate 2, or -2, takes 0.3 seconds.
// A stopped state gives 0.
float Animator::StateLength() const {
    const float rate = std::abs(Rate());
    return rate <= 0 ? 0 : ClipLength() / rate;
}

bool Animator::IsStateFinished() const {
    if (!current.clip) {
        return false;
    }
    const float length = ClipLength();
    if (current.state.loop) {
        // A looping state counts as finished after one full round from where it started, though it
        // plays on. Started at 0.1 in a clip of 0.5, it is finished from 0.6.
        return std::abs(current.position - current.start) >= length;
    }
    // Played backwards, a state ends at 0; a rate of 0 is judged as forwards.
    return Rate() >= 0 ? current.position >= length : current.position <= 0;
}

// Works out the wait once, from the position and rate at the time of the call, so a later change
// of rate does not move it. With no clip or a rate of 0 the wait is 0.
RoutineHandle Animator::AfterState(Action<> call) {
    const float length = ClipLength();
    const float rate = std::abs(Rate());
    float remaining = 0;
    if (current.clip && rate > 0) {
        const float travelled = std::abs(current.position - current.start);
        // For a loop this is the rest of the current round: 0.7 travelled in a clip of 0.5 leaves
        // 0.3. The small minimum keeps fmod from dividing by zero.
        const float left = current.state.loop ? length - std::fmod(travelled, std::max(length, 1e-6f))
                           : Rate() >= 0      ? length - current.position
                                              : current.position;
        remaining = std::max(0.0f, left) / rate;
    }
    return After(remaining, std::move(call));
}

void Animator::Update(float seconds) {
    if (!IsActiveAndEnabled() || !current.clip) {
        return;
    }
    // Compared after the pose and events, either of which can run code that starts another state.
    const std::uint64_t playing = serial;
    const float length = ClipLength();
    const float from = current.position;
    // A looping position is not wrapped here: WritePose wraps it for sampling, while FireEvents
    // and IsStateFinished need the full distance.
    current.position += seconds * Rate();
    if (!current.state.loop) {
        current.position = std::clamp(current.position, 0.0f, length);
    }
    if (blend.duration > 0) {
        // The blend runs on elapsed time, so the state's rate neither speeds it up nor turns it
        // back.
        blend.elapsed += std::abs(seconds);
    }
    // A state that has not been held writes its pose even without moving. Once held, a resting
    // animator stops writing, and other code can change the same fields.
    const bool moved = current.position != from || !current.held;
    if (moved) {
        WritePose();
    }
    // After a change of state, current belongs to the new one, and the end handling below must not
    // touch it.
    if (!FireEvents(from, current.position) || serial != playing) {
        return;
    }
    // The ended flag lets the end be handled once; a loop would otherwise count as finished on
    // every update after its first round.
    if (current.ended || !IsStateFinished()) {
        return;
    }
    current.ended = true;
    if (!current.state.next.empty()) {
        if (StartState(current.state.next, 0, current.state.transition)) {
            // Gives the next state its first update within this frame without moving its playhead,
            // so no frame shows the old pose after the switch.
            Update(0);
        } else {
            Log::Warning(fmt::format("{}: the animator has no state \"{}\"", GetNode().Path(), current.state.next));
        }
    } else if (!current.state.loop) {
        current.held = true;
    }
}

void Animator::WritePose() {
    const std::shared_ptr<AnimationClip> clip = current.clip;
    const float length = clip->Length();
    // In a looping clip of 0.5, position 0.7 samples the curves at 0.2.
    const float time = current.state.loop && length > 0 ? Repeat(current.position, length)
                                                        : std::clamp(current.position, 0.0f, length);
    const float weight = blend.duration > 0 ? Clamp01(blend.elapsed / blend.duration) : 1;
    // A copy, since a write may run hooks that rebind.
    const std::vector<Channel> channels = ChannelsOf(clip);
    for (size_t index = 0; index < channels.size(); ++index) {
        const Channel& channel = channels[index];
        // An earlier write in this loop can destroy a later target, and the clip is shared, so its
        // curves may have changed since binding.
        if (!channel.IsLive() || channel.curve >= clip->curves.size()) {
            continue;
        }
        float value = clip->curves[channel.curve].curve.Evaluate(time);
        // Flags have no halfway value and switch at once. Numbers ease over: 0.05 seconds into a
        // blend of 0.2, going from 0 to 1, gives 0.25.
        if (weight < 1 && index < blend.from.size() && channel.target != Target::Active &&
            channel.target != Target::Bool) {
            value = Lerp(blend.from[index], value, weight);
        }
        channel.Write(value);
    }
}

// Raises the events between two playhead positions, in playing order. Returns false as soon as a
// handler makes it wrong to go on, and the caller must then leave the state alone.
bool Animator::FireEvents(float from, float to) {
    const std::uint64_t playing = serial;
    const float length = ClipLength();
    const bool inclusive = current.eventsInclusive;
    // Stored before any handler runs, since a handler may start a state and these fields would
    // then be that state's.
    current.eventsFrom = to;
    current.eventsInclusive = false;
    if (current.clip->events.empty()) {
        return true;
    }
    const bool forward = to >= from;
    // Due events of one stretch of the clip, in the order the playhead meets them.
    const auto fire = [&](float low, float high, bool withLow, bool withHigh) {
        std::vector<AnimationEvent> due;
        for (const AnimationEvent& event : current.clip->events) {
            // The end a step starts from is normally left out, because the step before included
            // it; an event on the border is thus raised once.
            if ((withLow ? event.time >= low : event.time > low) &&
                (withHigh ? event.time <= high : event.time < high)) {
                due.push_back(event);
            }
        }
        // Events with equal times keep the order they have in the clip, in either direction.
        std::ranges::stable_sort(due, [forward](const AnimationEvent& a, const AnimationEvent& b) {
            return forward ? a.time < b.time : a.time > b.time;
        });
        for (const AnimationEvent& event : due) {
            if (!Dispatch(event, playing)) {
                return false;
            }
        }
        return true;
    };
    if (!current.state.loop || length <= 0) {
        const float a = std::clamp(from, 0.0f, length);
        const float b = std::clamp(to, 0.0f, length);
        // Going backwards, b is the lower end and the one just reached, so it is included, and the
        // inclusive flag applies to the upper end.
        return forward ? fire(a, b, inclusive, true) : fire(b, a, true, inclusive);
    }
    // A looping state is walked one round at a time, so a long frame raises every event it passes.
    const float direction = forward ? 1.0f : -1.0f;
    // Backward play is mirrored by changing the signs, so the walk below always counts upwards.
    const float start = from * direction;
    const float end = to * direction;
    // With a length of 1, going from 0.8 to 2.3 covers 0.8 to 1, then 0 to 1, then 0 to 0.3. Each
    // later round includes its start, so events at 0 and at 1 are both raised on a turn.
    auto round = static_cast<long>(std::floor(start / length));
    bool withStart = inclusive;
    // One call walks at most 1000 rounds, which bounds the work when a step is huge beside the
    // clip's length.
    for (int guard = 0; guard < 1000; ++guard, ++round, withStart = true) {
        const float base = static_cast<float>(round) * length;
        const float low = std::max(start, base) - base;
        const float high = std::min(end, base + length) - base;
        // The backward case turns mirrored offsets into clip times: from 0.3 to -0.2 in a length
        // of 1 covers 0.3 down to 0, then 1 down to 0.8.
        const bool ok = forward ? fire(low, high, withStart, true) : fire(length - high, length - low, true, withStart);
        if (!ok) {
            return false;
        }
        if (end <= base + length) {
            // Ending exactly on the turn leaves the next round's start still to come.
            current.eventsInclusive = end == base + length && end != start;
            break;
        }
    }
    return true;
}

// Offers the event to every component on the animator's own node, not only to the first that takes
// it. Returns false when the state the event came from is no longer the one playing here.
bool Animator::Dispatch(const AnimationEvent& event, std::uint64_t playing) {
    const std::string call = event.Call();
    // Handles are collected first, because an action may add or destroy components during the
    // loop.
    std::vector<Handle<Component>> receivers;
    for (int index = 0; index < GetNode().ComponentCount(); ++index) {
        receivers.emplace_back(GetNode().ComponentAt(index));
    }
    bool received = false;
    for (const Handle<Component>& receiver : receivers) {
        if (!receiver) {
            continue;
        }
        const ActionList actions = receiver->Actions();
        if (actions.Has(call)) {
            received = true;
            RunGuarded([&] { actions.Invoke(call); });
        }
        // An action may destroy or disable this animator or start another state. The remaining
        // receivers are then skipped, and so are the events still due.
        if (!Exists() || !IsActiveAndEnabled() || serial != playing) {
            return false;
        }
    }
    if (!received) {
        Log::Warning(fmt::format("{}: no component takes \"{}\" from clip \"{}\"", GetNode().Path(), call,
                                 current.clip ? current.clip->name : ""));
    }
    return true;
}

void Animator::OnEnable() {
    PerRun<AnimatorSystem>().animators.emplace_back(this);
    // The current state survives disabling, so an animator enabled again carries on where it
    // stopped; the entry state is played only if nothing has been started yet.
    if (!current.clip && !entryState.empty()) {
        Play(entryState);
    }
}

void Animator::OnDisable() {
    // Does not create the system just to leave it.
    if (AnimatorSystem* system = PerRunIfMade<AnimatorSystem>()) {
        std::erase_if(system->animators, [this](const Handle<Animator>& each) { return each.Get() == this; });
    }
}

// Tries every curve of every clip against the nodes as they are now, so broken paths and names
// show up before the clip is played. Empty clip slots are skipped.
void Animator::Validate(std::vector<std::string>& faults) {
    if (!controller) {
        faults.push_back("the animator has no controller");
        return;
    }
    for (const std::string& fault : controller->Faults()) {
        faults.push_back(fault);
    }
    if (!entryState.empty() && !HasState(entryState)) {
        faults.push_back(fmt::format("the animator has no entry state \"{}\"", entryState));
    }
    for (const auto& clip : controller->clips) {
        for (size_t index = 0; clip && index < clip->curves.size(); ++index) {
            std::string fault;
            if (!Bind(*clip, index, &fault)) {
                faults.push_back(fault);
            }
        }
    }
}

// Playbacks

AnimatorPlayback::AnimatorPlayback(Animator* animator, std::uint64_t serial) : animator(animator), serial(serial) {}

bool AnimatorPlayback::IsDone() const {
    const Animator* playing = animator.Get();
    // A playback is also done when its state was replaced or its animator was disabled or
    // destroyed, so a wait on it cannot hang on a state that no longer runs. A loop is done after
    // one round.
    return !playing || playing->serial != serial || !playing->IsActiveAndEnabled() || playing->IsStateFinished();
}

RoutineHandle AnimatorPlayback::Then(Action<> call) const {
    Animator* playing = animator.Get();
    if (!playing) {
        // With the animator gone there is nothing to run the routine on, and the call is not made.
        return {};
    }
    // The state has already been replaced, so there is nothing left to wait for.
    if (playing->serial != serial) {
        return playing->After(0, std::move(call));
    }
    return playing->AfterState(std::move(call));
}

Wait AnimatorPlayback::operator co_await() const {
    // The condition holds its own copy of the playback, as the awaited object may be a temporary.
    return IsDone() ? Frames(0) : Until([playback = *this] { return playback.IsDone(); });
}

VELMORA_COMPONENT(Animator);

} // namespace Velmora
