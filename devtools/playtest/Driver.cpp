/*
 * Turns lines of text into commands from a name-keyed map and carries out the built-in ones by
 * feeding input events and then stepping the engine frame by frame. Game time passes in two ways:
 * a frame advances the clock and steps the engine, while a bare clock advance makes a jump that
 * the game first meets in its next frame. Waits, taps and drags are all built from single frames,
 * so an observer set on the driver sees each of them. A failing command throws, and the exception
 * becomes its answer, so the session carries on. Once quitting is set, the reading loop and the
 * longer waits stop early.
 */
#include "Driver.h"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "engine/anim/Tween.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessDisplay.h"
#include "engine/host/Input.h"
#include "engine/io/Http.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/EventSystem.h"

namespace Velmora {
namespace {

using Clocked = std::chrono::steady_clock;

// Measured on the steady clock, so moving the game's virtual clock never disturbs a timing.
double MillisecondsSince(Clocked::time_point start) {
    return std::chrono::duration<double, std::milli>(Clocked::now() - start).count();
}

/// The numbers of a command's arguments; throws when there are not `count` of them.
std::vector<double> Numbers(std::string_view arguments, size_t count) {
    std::istringstream in{std::string(arguments)};
    std::vector<double> numbers;
    for (double number; in >> number;) {
        numbers.push_back(number);
    }
    // Reading stops at the first thing that is not a number, and only reaching the end shows that
    // nothing was left over: for a count of 1, "5" passes, while "5 s" stops at the s and is
    // turned down.
    if (numbers.size() != count || !(in.eof())) {
        throw std::runtime_error(fmt::format("expected {} number(s), got \"{}\"", count, arguments));
    }
    return numbers;
}

// Takes the blanks off both ends, and the \r that a Windows line end leaves behind; a text of
// blanks alone gives an empty string.
std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

// Matches whole path parts only: "OK" fits "Pad/OK" but not "Pad/BookOK", as the character before
// the match has to be a slash. The size comparison comes first, so the index of that character
// cannot fall below zero.
bool EndsWithPath(const std::string& path, std::string_view end) {
    return path == end ||
           (path.size() > end.size() && path.ends_with(end) && path[path.size() - end.size() - 1] == '/');
}

} // namespace

// `display` may be null: the game then still runs, and commands that draw fail through Display().
// The engine and the display are held, not owned, so both have to outlive the driver. The built-in
// commands go in first, so one added later under the same name takes their place.
Driver::Driver(Engine& engine, HeadlessDisplay* display, std::uint64_t seed)
    : engine(engine), display(display), chance(seed ^ 0x5eed) {
    AddStandardCommands();
}

void Driver::Add(std::string name, Command command) {
    commands[std::move(name)] = std::move(command);
}

int Driver::Run(std::istream& in, std::ostream& out) {
    // `quitting` is tested before the read, so after `quit` the loop does not block waiting for
    // one more line.
    for (std::string line; !quitting && std::getline(in, line);) {
        // A blank line gets no answer, so whoever pairs answers with lines must not count it.
        if (Trimmed(line).empty()) {
            continue;
        }
        // The flush lets a program at the other end of a pipe read this answer before it sends the
        // next command.
        out << Execute(line).dump() << '\n' << std::flush;
    }
    return 0;
}

// The name runs to the first space and the trimmed rest is the arguments: "tap  Pad/OK " calls
// `tap` with "Pad/OK". The arguments are a view into a string local to this call, so a command
// that keeps them for later has to copy them.
Driver::Answer Driver::Execute(std::string_view line) {
    const std::string text = Trimmed(line);
    const size_t space = text.find(' ');
    const std::string name = text.substr(0, space);
    const std::string arguments = space == std::string::npos ? std::string() : Trimmed(text.substr(space + 1));
    const auto found = commands.find(name);
    if (found == commands.end()) {
        return {{"ok", false}, {"error", fmt::format("no command \"{}\"", name)}};
    }
    try {
        Answer answer = {{"ok", true}};
        // "ok" is put in first and so leads the line, as the JSON type keeps insertion order; a
        // field named "ok" in the command's own answer would overwrite it.
        answer.update(found->second(arguments));
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Driver::Frame(float seconds) {
    // A request that is out runs on real time, so a server on this machine can answer within the time-out.
    if (Http::InFlight() > 0) {
        std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
    }
    // Taken after the sleep, so the time spent waiting on a request does not count as the frame's
    // work.
    const auto start = Clocked::now();
    // The clock moves before the step, so the game's code already reads the new time during this
    // frame.
    Clock::Advance(seconds);
    engine.Step(seconds);
    // A window size the game asked for, at most the surface the display was opened with.
    if (const std::optional<Vec2Int> size = engine.TakeWindowSizeRequest()) {
        if (display) {
            display->Resize(*size);
        } else {
            // Without a display only the recorded window size changes, kept to at least one pixel
            // each way: a request for 0 x 720 gives 1 x 720.
            Screen::SetWindow(glm::max(*size, Vec2Int(1)));
        }
    }
    if (frameObserver) {
        // A copy: the observer may end itself.
        const auto observer = frameObserver;
        observer(MillisecondsSince(start));
    }
}

// There is a single slot: a new observer replaces the one before it, and an empty function clears
// it.
void Driver::OnFrame(std::function<void(double stepMs)> observer) {
    frameObserver = std::move(observer);
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames and runs at least one: 0.5 s is 30 frames, while 0 s or a negative
    // time is still one. A quit during a frame ends the wait there.
    for (long frames = std::max(1L, std::lround(seconds / kFrame)); frames > 0 && !quitting; --frames) {
        Frame();
    }
}

// Press and release are fed in separate frames, so the game steps once with the pointer down
// before it sees it lifted.
void Driver::Tap(Vec2 pixel) {
    Input::Feed({.kind = InputEvent::Kind::PointerDown, .position = pixel});
    Frame();
    Input::Feed({.kind = InputEvent::Kind::PointerUp, .position = pixel});
    Frame();
}

// Runs 14 frames: one for the press, twelve for the moves and one for the release. From x = 0 to x
// = 120 the pointer moves 10 pixels a frame, and the twelfth move already lies on `to`, so the
// release happens without a jump.
void Driver::Drag(Vec2 from, Vec2 to) {
    constexpr int kSteps = 12;
    Input::Feed({.kind = InputEvent::Kind::PointerDown, .position = from});
    Frame();
    for (int step = 1; step <= kSteps; ++step) {
        Input::Feed({.kind = InputEvent::Kind::PointerMove, .position = Lerp(from, to, step / float(kSteps))});
        Frame();
    }
    Input::Feed({.kind = InputEvent::Kind::PointerUp, .position = to});
    Frame();
}

HeadlessDisplay& Driver::Display() const {
    if (!display) {
        throw std::runtime_error("there is no display to draw on");
    }
    return *display;
}

// Where several controls share the ending, the first in the order of TapTargets() wins; a longer
// ending tells them apart.
Vec2 Driver::TargetPixel(std::string_view pathEnd) const {
    for (const EventSystem::TapTarget& target : EventSystem::TapTargets()) {
        if (target.node && EndsWithPath(target.node->Path(), pathEnd)) {
            return target.pixel;
        }
    }
    throw std::runtime_error(fmt::format("no control that a tap reaches ends in \"{}\"", pathEnd));
}

// The lambdas that capture `this` act on this very object, so the driver has to stay at its
// address for as long as they can be called.
void Driver::AddStandardCommands() {
    Add("help", [this](std::string_view) {
        Answer names = Answer::array();
        // Read when asked, so commands added after construction are listed too, in the map's
        // alphabetical order.
        for (const auto& [name, command] : commands) {
            names.push_back(name);
        }
        return Answer{{"commands", names}};
    });
    Add("wait", [this](std::string_view arguments) {
        Wait(Numbers(arguments, 1)[0]);
        return Answer::object();
    });
    Add("tap", [this](std::string_view arguments) {
        // The first character decides: "320 240" is taken as a pixel, "Pad/OK" as the end of a
        // control's path.
        const bool isPoint = !arguments.empty() && (std::isdigit(arguments[0]) || arguments[0] == '-');
        const Vec2 pixel = isPoint ? [&] {
            const auto numbers = Numbers(arguments, 2);
            return Vec2(numbers[0], numbers[1]);
        }()
                                   : TargetPixel(arguments);
        // Read before the tap, since the tap's own two frames may lock or unlock input; the answer
        // tells what the tap met.
        const bool locked = Input::IsLocked();
        Tap(pixel);
        return Answer{{"x", pixel.x}, {"y", pixel.y}, {"locked", locked}};
    });
    Add("drag", [this](std::string_view arguments) {
        const auto numbers = Numbers(arguments, 4);
        Drag({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
        return Answer::object();
    });
    // "hold PATH S" (or "hold X Y S"): presses there, keeps the pointer down and still for S seconds, and releases.
    Add("hold", [this](std::string_view arguments) {
        const bool isPoint = !arguments.empty() && (std::isdigit(arguments[0]) || arguments[0] == '-');
        Vec2 pixel;
        double seconds = 0;
        if (isPoint) {
            const auto numbers = Numbers(arguments, 3);
            pixel = {numbers[0], numbers[1]};
            seconds = numbers[2];
        } else {
            // The last space splits path from seconds, so a path may hold spaces itself: "Menu/Big
            // Button 1.5" holds "Menu/Big Button" for 1.5 s.
            const size_t space = arguments.rfind(' ');
            if (space == std::string_view::npos) {
                throw std::runtime_error("hold wants a control and the seconds to hold it");
            }
            pixel = TargetPixel(arguments.substr(0, space));
            seconds = Numbers(arguments.substr(space + 1), 1)[0];
        }
        Input::Feed({.kind = InputEvent::Kind::PointerDown, .position = pixel});
        Frame();
        Wait(seconds);
        Input::Feed({.kind = InputEvent::Kind::PointerUp, .position = pixel});
        Frame();
        return Answer{{"x", pixel.x}, {"y", pixel.y}};
    });
    // "wheel X Y STEPS": turns the mouse wheel there, STEPS notches away from the player (negative, towards).
    Add("wheel", [this](std::string_view arguments) {
        const auto numbers = Numbers(arguments, 3);
        const Vec2 pixel(numbers[0], numbers[1]);
        // The move and the turn of the wheel reach the game in the same frame, the move first, so
        // the pointer is already at the spot when the wheel turns.
        Input::Feed({.kind = InputEvent::Kind::PointerMove, .position = pixel});
        Input::Feed({.kind = InputEvent::Kind::Wheel, .position = pixel, .wheel = static_cast<float>(numbers[2])});
        Frame();
        return Answer::object();
    });
    Add("back", [this](std::string_view) {
        Input::Feed({.kind = InputEvent::Kind::KeyDown, .key = Key::Escape});
        Frame();
        Input::Feed({.kind = InputEvent::Kind::KeyUp, .key = Key::Escape});
        Frame();
        return Answer::object();
    });
    Add("type", [this](std::string_view arguments) {
        Input::Feed({.kind = InputEvent::Kind::Text, .text = std::string(arguments)});
        Frame();
        return Answer::object();
    });
    Add("away", [this](std::string_view arguments) {
        const double seconds = Numbers(arguments, 1)[0];
        engine.ReportFocus(false);
        engine.ReportPause(true);
        // The clock jumps while the game is paused and no frame is stepped, so an hour away costs
        // no more than a minute. Focus and pause come back in the reverse order, and the frame
        // after them lets the game react to the gap.
        Clock::Advance(seconds);
        engine.ReportPause(false);
        engine.ReportFocus(true);
        Frame();
        return Answer::object();
    });
    Add("monkey", [this](std::string_view arguments) {
        const int count = static_cast<int>(Numbers(arguments, 1)[0]);
        const Rect viewport = Screen::Viewport();
        const auto somewhere = [&] {
            return Vec2(chance.Range(viewport.min.x, viewport.max.x), chance.Range(viewport.min.y, viewport.max.y));
        };
        // Locked: no control takes a tap for kStill seconds while nothing is on its way to an end, or for kDeaf
        // seconds whatever moves.
        constexpr double kStill = 10;
        constexpr double kDeaf = 60;
        double deaf = 0;
        double still = 0;
        double longestDeaf = 0;
        double seconds = 0;
        for (int input = 0; input < count && !quitting; ++input) {
            // Asked anew for each input, as the one before may have opened or closed something.
            const auto targets = EventSystem::TapTargets();
            const int kind = chance.Range(0, 10);
            // 0 to 5 taps a control, 6 and 7 tap anywhere, 8 drags, and the rest presses Escape.
            // With no control to tap, 0 to 5 tap anywhere as well.
            if (kind < 6 && !targets.empty()) {
                Tap(targets[chance.Range(0, static_cast<int>(targets.size()))].pixel);
            } else if (kind < 8) {
                Tap(somewhere());
            } else if (kind < 9) {
                Drag(somewhere(), somewhere());
            } else {
                Input::Feed({.kind = InputEvent::Kind::KeyDown, .key = Key::Escape});
                Frame();
                Input::Feed({.kind = InputEvent::Kind::KeyUp, .key = Key::Escape});
            }
            // Between 3 and 36 frames. The sums below count these pauses only, not the frames that
            // the inputs themselves run.
            const double pause = chance.Range(0.05f, 0.6f);
            Wait(pause);
            seconds += pause;
            const bool takesTaps = !Input::IsLocked() && !EventSystem::TapTargets().empty();
            // One look after each pause decides for the whole of it. A running tween resets
            // `still` but not `deaf`, so with pauses of 0.5 s a motionless lock is reported after
            // 20 inputs, and one under endless animation after 120.
            deaf = takesTaps ? 0 : deaf + pause;
            still = takesTaps || Tweens::EndingCount() > 0 ? 0 : still + pause;
            longestDeaf = std::max(longestDeaf, deaf);
            if (still >= kStill || deaf >= kDeaf) {
                // `deaf` fits both cases, as whatever resets it resets `still` too, so it is never
                // the smaller of the two.
                throw std::runtime_error(fmt::format("locked: no control took a tap for {:.0f} s{}, after input {}",
                                                     deaf, still >= kStill ? " with nothing moving on" : "",
                                                     input + 1));
            }
        }
        return Answer{{"seconds", seconds}, {"longestDeaf", longestDeaf}};
    });
    // Moves the wall clock while the game runs, as a player who sets the date would; negative goes back.
    Add("clock", [this](std::string_view arguments) {
        Clock::Advance(Numbers(arguments, 1)[0]);
        // The game meets the new time in this frame, which adds its own 1/60 s to the `now`
        // answered.
        Frame();
        return Answer{{"now", Clock::UtcNow().ToIso8601()}};
    });
    Add("targets", [](std::string_view) {
        Answer targets = Answer::array();
        for (const EventSystem::TapTarget& target : EventSystem::TapTargets()) {
            if (target.node) {
                targets.push_back({{"path", target.node->Path()},
                                   {"x", std::lround(target.pixel.x)},
                                   {"y", std::lround(target.pixel.y)}});
            }
        }
        // While input is locked the controls are listed all the same, but a tap reaches none of them.
        return Answer{{"targets", targets}, {"locked", Input::IsLocked()}};
    });
    Add("shot", [this](std::string_view arguments) {
        if (arguments.empty()) {
            throw std::runtime_error("shot needs a file name");
        }
        Renderer& renderer = Display().GetRenderer();
        // Stepping a frame draws nothing, so the present state is drawn here first; no game time
        // passes for it.
        renderer.DrawFrame();
        if (!renderer.Screenshot().SavePng(std::string(arguments))) {
            throw std::runtime_error(fmt::format("could not write {}", arguments));
        }
        return Answer{{"file", arguments}};
    });
    Add("quit", [this](std::string_view) {
        // As the window's close button: focus goes, the game pauses, then quits.
        engine.ReportFocus(false);
        engine.ReportPause(true);
        engine.ReportQuit();
        // Run still writes this command's answer and only then stops.
        quitting = true;
        return Answer::object();
    });
}

} // namespace Velmora
