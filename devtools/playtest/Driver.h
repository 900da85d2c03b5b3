#pragma once

#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Velmora {

class Engine;
class HeadlessDisplay;

/// Plays the game on a virtual clock for tests and for looking at one's work. It reads one command a line and answers
/// each with one line of JSON; the game runs only while a command asks for time to pass, a frame being 1/60 s of the
/// clock, computed as fast as it goes (at the real pace while a request is out). Its input goes through the same hit
/// testing as a player's. Nothing is drawn unless a command asks for a picture or a timing.
class Driver {
public:
    using Answer = nlohmann::ordered_json;
    /// Reads the rest of the command line; throws std::runtime_error for a command that cannot be carried out.
    using Command = std::function<Answer(std::string_view arguments)>;

    Driver(Engine& engine, HeadlessDisplay* display, std::uint64_t seed);

    /// Commands that need the game are added by it.
    void Add(std::string name, Command command);
    /// Answers until the input ends or `quit`; gives the exit code.
    int Run(std::istream& in, std::ostream& out);
    Answer Execute(std::string_view line);

    static constexpr float kFrame = 1.0f / 60;

    /// One frame of the game on the virtual clock; `seconds` long when the caller keeps the real pace itself.
    void Frame(float seconds = kFrame);
    /// Called after each frame with the milliseconds its step took, for as long as it is set; empty stops it.
    void OnFrame(std::function<void(double stepMs)> observer);
    HeadlessDisplay& Display() const;
    void Wait(double seconds);
    void Tap(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to);
    /// The pixel a tap on the control whose path ends in `pathEnd` would touch; throws when no tap reaches one.
    Vec2 TargetPixel(std::string_view pathEnd) const;

private:
    void AddStandardCommands();

    Engine& engine;
    HeadlessDisplay* display;
    RandomStream chance;
    std::map<std::string, Command, std::less<>> commands;
    std::function<void(double)> frameObserver;
    bool quitting = false;
};

} // namespace Velmora
