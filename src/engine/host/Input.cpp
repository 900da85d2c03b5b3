/*
 * Collects the events the host feeds and, once a frame, turns them into state that the rest of the
 * program can poll. Feed only queues. BeginFrame, subscribed to the Input phase when the run's
 * State is first made, clears the last frame's results, applies the queue in order, passes pointer
 * events on to the EventSystem, and raises Back last. The pointer's position and whether it is
 * held carry over between frames, while key, text, wheel and edge results last one frame.
 */
#include "engine/host/Input.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/render/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/EventSystem.h"

namespace Velmora::Input {
namespace {

struct State {
    State() {
        FrameLoop::Get().On(Phase::Input, [] { BeginFrame(); });
    }

    std::vector<InputEvent> fed;

    Vec2 pixel{0};
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    std::vector<Key> keysDown;
    std::string text;
    float wheel = 0;

    int locks = 0;
    Signal<> back;
    Action<> vibrate;
};

State& Current() {
    return PerRun<State>();
}

bool InsideViewport(Vec2 pixel) {
    const Rect viewport = Screen::Viewport();
    // An empty viewport limits nothing, so each position counts as inside.
    return viewport.IsEmpty() || viewport.Contains(pixel);
}

void Apply(const InputEvent& event) {
    State& state = Current();
    switch (event.kind) {
    case InputEvent::Kind::PointerDown:
        // One pointer only, and nothing is touched outside the portrait area.
        if (state.held || !InsideViewport(event.position)) {
            return;
        }
        state.pixel = event.position;
        // The state is set before the event system is told, so a handler that polls from inside
        // the call already sees the press.
        state.held = state.wentDown = true;
        EventSystem::PointerDown(event.position);
        return;
    case InputEvent::Kind::PointerMove:
        // Moves are followed with or without a press, so the position also tracks a hovering
        // mouse.
        state.pixel = event.position;
        EventSystem::PointerMove(event.position);
        return;
    case InputEvent::Kind::PointerUp:
        // This also swallows the release of a press that was refused for starting outside the
        // viewport. A release outside it still counts when the press was accepted.
        if (!state.held) {
            return;
        }
        state.pixel = event.position;
        state.held = false;
        state.wentUp = true;
        EventSystem::PointerUp(event.position);
        return;
    case InputEvent::Kind::KeyDown: state.keysDown.push_back(event.key); return;
    case InputEvent::Kind::KeyUp: return;
    case InputEvent::Kind::Text: state.text += event.text; return;
    case InputEvent::Kind::Wheel:
        state.wheel += event.wheel;
        EventSystem::Scroll(event.position, event.wheel);
        return;
    }
}

} // namespace

void Feed(InputEvent event) {
    Current().fed.push_back(std::move(event));
}

void BeginFrame() {
    State& state = Current();
    // A press and a release fed between two frames leave both edges true and the pointer not held,
    // so a quick tap shows in the edges but not in TouchCount.
    state.wentDown = state.wentUp = false;
    state.keysDown.clear();
    state.text.clear();
    state.wheel = 0;
    // Handlers may feed more (a test, the playtest driver); that waits for the next frame.
    const std::vector<InputEvent> events = std::exchange(state.fed, {});
    for (const InputEvent& event : events) {
        RunGuarded([&] { Apply(event); });
    }
    // Checked after the whole queue, so listeners see the finished frame, and two Escapes in one
    // frame raise Back once.
    if (KeyWentDown(Key::Escape)) {
        for (const auto& listener : state.back.Listeners()) {
            RunGuarded(listener);
        }
    }
}

Vec2 PointerPosition() {
    return Screen::PixelToLayout(Current().pixel);
}

Vec2 PointerPixels() {
    // Turns y upside down: in a window 1920 high, 100 from the top becomes 1820 from the bottom.
    return {Current().pixel.x, static_cast<float>(Screen::WindowSize().y) - Current().pixel.y};
}

bool IsPointerHeld() {
    return Current().held;
}

bool PointerWentDownThisFrame() {
    return Current().wentDown;
}

bool PointerWentUpThisFrame() {
    return Current().wentUp;
}

int TouchCount() {
    return Current().held ? 1 : 0;
}

bool KeyWentDown(Key key) {
    return std::ranges::find(Current().keysDown, key) != Current().keysDown.end();
}

bool AnyKeyWentDown() {
    return !Current().keysDown.empty();
}

const std::vector<Key>& KeysWentDown() {
    return Current().keysDown;
}

const std::string& TypedText() {
    return Current().text;
}

float WheelThisFrame() {
    return Current().wheel;
}

Signal<>& Back() {
    return Current().back;
}

void Vibrate() {
    Current().vibrate();
}

void SetVibrator(Action<> vibrate) {
    Current().vibrate = std::move(vibrate);
}

Lock::Lock() {
    ++Current().locks;
}

// The hold passes over without touching the count, and the source's destructor then gives nothing
// back.
Lock::Lock(Lock&& other) noexcept : held(std::exchange(other.held, false)) {}

Lock& Lock::operator=(Lock&& other) noexcept {
    if (this != &other) {
        if (held) {
            // The temporary takes this lock's hold and gives it back as it goes out of scope.
            // Assigning one held lock to another thus takes the count from 2 to 1.
            Lock released(std::move(*this));
        }
        held = std::exchange(other.held, false);
    }
    return *this;
}

Lock::~Lock() {
    // A lock kept by something that outlives the run has nothing left to give back.
    if (State* state = PerRunIfMade<State>(); state && held) {
        --state->locks;
    }
}

bool IsLocked() {
    return Current().locks > 0;
}

} // namespace Velmora::Input
