/*
 * Adds commands that time the game's frames, time a fixed drawing called the floor to set them
 * against, and report sprite use and memory. For timings, a scoped recorder takes the driver's
 * frame observer; each frame the driver then runs is drawn, finished and noted, and the summary is
 * read before the recorder goes out of scope. The timing commands need a display and fail without
 * one, while the sprite and memory reports do not draw.
 */
#include "MeasureCommands.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Driver.h"
#include "Floor.h"
#include "engine/assets/Assets.h"
#include "engine/host/HeadlessDisplay.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/SpriteImage.h"

namespace Velmora {
namespace {

using Clocked = std::chrono::steady_clock;

double MillisecondsSince(Clocked::time_point start) {
    return std::chrono::duration<double, std::milli>(Clocked::now() - start).count();
}

// Takes a copy because sorting reorders it. An even count averages the middle two: 4, 1, 3, 2
// gives 2.5; no values give 0.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Never gives less than 1, so "0" or "-5" still measures one frame and callers have at least one
// time to work with. Text that does not start with a number, or a number too large for an int,
// throws.
int Count(std::string_view arguments) {
    try {
        return std::max(1, std::stoi(std::string(arguments)));
    } catch (const std::exception&) {
        throw std::runtime_error("expected a number of frames");
    }
}

/// Draws each frame that the driver runs while it lives, as the desktop loop would, and keeps their times.
class FrameTimes {
public:
    // Display() throws when there is none, and does so before the observer is set, so a failed
    // construction leaves nothing behind in the driver.
    explicit FrameTimes(Driver& driver) : driver(driver), display(driver.Display()) {
        driver.OnFrame([this](double stepMs) { Record(stepMs); });
    }
    // The observer holds this object's address, and a copy's destructor would end the recording of
    // the original.
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;
    // Clears the observer even when a command leaves by an exception; otherwise the driver would
    // call into a destroyed object on its next frame.
    ~FrameTimes() { driver.OnFrame(nullptr); }

    Driver::Answer Summary() const {
        return Driver::Answer{{"updateMs", Median(updates)},
                              {"frameMs", Median(frames)},
                              {"worstMs", frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end())},
                              {"drawCalls", drawCalls},
                              {"frames", frames.size()}};
    }

private:
    void Record(double stepMs) {
        const auto start = Clocked::now();
        Renderer& renderer = display.GetRenderer();
        renderer.DrawFrame();
        // The drawing has to be finished before the time is read, or work still under way would be
        // missing from it.
        display.Finish();
        updates.push_back(stepMs);
        // The whole frame is the step plus its drawing: a step of 2 ms and a drawing of 5 ms enter
        // 2 in `updates` and 7 in `frames`.
        frames.push_back(stepMs + MillisecondsSince(start));
        drawCalls = std::max(drawCalls, renderer.LastFrame().drawCalls);
    }

    Driver& driver;
    HeadlessDisplay& display;
    std::vector<double> updates;
    std::vector<double> frames;
    int drawCalls = 0;
};

/// The floor, drawn to completion on the driver's display.
class Floor {
public:
    // Draws once and drops the time, so what a first drawing costs extra stays out of the figures.
    // The size is that of the window at this moment.
    explicit Floor(HeadlessDisplay& display) : display(display), floor(Screen::WindowSize()) { Draw(); }

    /// Gives the milliseconds it took.
    double Draw() {
        const auto start = Clocked::now();
        floor.Draw(display.GetRenderer());
        display.Finish();
        return MillisecondsSince(start);
    }

private:
    HeadlessDisplay& display;
    Bench::Floor floor;
};

/// The figure after `name` in /proc/self/status, which the kernel gives in KiB, in MiB.
double StatusMiB(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow the name directly, so a name that only begins a longer one does
        // not match. "VmRSS:  204800 kB" gives 200, as the number's parsing skips the blanks and
        // stops before the unit. A name not found gives 0.
        if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':') {
            return std::stod(line.substr(name.size() + 1)) / 1024;
        }
    }
    return 0;
}

// Walks the tree from `node` down, parents before children, and takes in inactive nodes too,
// marking them as such. The sprite's name has to match exactly.
void HoldersOf(const Node& node, std::string_view sprite, Driver::Answer& found) {
    for (const SpriteImage* image : node.GetComponents<SpriteImage>()) {
        if (image->sprite && image->sprite->name == sprite) {
            // Where it lies on the screen, in pixels from the top left: its rectangle's two corners.
            const Rect rect = node.LocalRect();
            const Vec2 a = Screen::LayoutToPixel(node.ToWorld(rect.min));
            const Vec2 b = Screen::LayoutToPixel(node.ToWorld(rect.max));
            found.push_back({{"path", node.Path()},
                             {"active", node.IsActiveInHierarchy()},
                             {"left", std::lround(std::min(a.x, b.x))},
                             {"right", std::lround(std::max(a.x, b.x))},
                             {"top", std::lround(std::min(a.y, b.y))},
                             {"bottom", std::lround(std::max(a.y, b.y))}});
        }
    }
    for (const Node* child : node.Children()) {
        HoldersOf(*child, sprite, found);
    }
}

} // namespace

void AddMeasureCommands(Driver& driver) {
    driver.Add("frames", [&driver](std::string_view arguments) {
        // Only the part before the first space is the count: "120 floor" measures 120 frames.
        const int count = Count(arguments.substr(0, arguments.find(' ')));
        // With "floor", a frame of the floor follows each of the game's, so that both meet the same load.
        std::optional<Floor> floor;
        if (arguments.ends_with(" floor")) {
            floor.emplace(driver.Display());
        }
        std::vector<double> floors;
        Driver::Answer answer;
        {
            FrameTimes times(driver);
            for (int frame = 0; frame < count; ++frame) {
                driver.Frame();
                if (floor) {
                    // The frame's own time is already recorded when driver.Frame() returns, so the
                    // floor's drawing does not add to it.
                    floors.push_back(floor->Draw());
                }
            }
            answer = times.Summary();
        }
        if (floor) {
            answer["floorMs"] = Median(floors);
            // How many times the floor's cost a frame takes: 6 ms against a floor of 2 ms gives 3.
            answer["ratio"] = answer["frameMs"].get<double>() / Median(floors);
        }
        return answer;
    });
    driver.Add("timed", [&driver](std::string_view arguments) {
        // The driver holds one observer, so a `timed` within a `timed` would take it away from the
        // outer one.
        if (arguments.empty() || arguments.starts_with("timed")) {
            throw std::runtime_error("timed needs another command");
        }
        Driver::Answer answer;
        Driver::Answer inner;
        {
            FrameTimes times(driver);
            // Execute turns a failure into an answer instead of throwing, so the result has to be
            // looked at below. "timed wait 1" records 60 frames here.
            inner = driver.Execute(arguments);
            answer = times.Summary();
        }
        if (!inner.value("ok", false)) {
            // Thrown again so that the outer command fails with the same message, rather than
            // answering ok with timings of a command that failed.
            throw std::runtime_error(inner.value("error", std::string("the command failed")));
        }
        // The outer answer gets its own "ok", so only the command's own fields remain under
        // "answer".
        inner.erase("ok");
        answer["answer"] = inner;
        return answer;
    });
    // Runs no frame of the game, so the virtual clock stands still meanwhile.
    driver.Add("floor", [&driver](std::string_view arguments) {
        const int count = Count(arguments);
        Floor floor(driver.Display());
        std::vector<double> frames;
        for (int frame = 0; frame < count; ++frame) {
            frames.push_back(floor.Draw());
        }
        return Driver::Answer{{"frameMs", Median(frames)},
                              {"worstMs", *std::max_element(frames.begin(), frames.end())}};
    });
    driver.Add("holders", [](std::string_view arguments) {
        Driver::Answer found = Driver::Answer::array();
        // Starts at the scene's root, so the whole scene is searched; a sprite that nothing shows
        // gives an empty list.
        HoldersOf(Scene::Get().Root(), arguments, found);
        return Driver::Answer{{"holders", found}};
    });
    driver.Add("memory", [](std::string_view arguments) {
        const struct mallinfo2 heap = mallinfo2();
        constexpr double kMiB = 1024.0 * 1024.0;
        Driver::Answer answer{{"residentMiB", StatusMiB("VmRSS")},
                              {"peakMiB", StatusMiB("VmHWM")},
                              {"heapMiB", static_cast<double>(heap.arena + heap.hblkhd) / kMiB},
                              {"heapInUseMiB", static_cast<double>(heap.uordblks + heap.hblkhd) / kMiB},
                              {"atlases", Assets::LoadedAtlases()},
                              {"glyphPages", GlyphAtlas::Get().PageCount()}};
        if (!arguments.empty()) {
            answer["held"] = Assets::HeldSprites(arguments);
        }
        return answer;
    });
}

} // namespace Velmora
