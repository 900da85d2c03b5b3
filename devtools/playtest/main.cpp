// velmora-playtest [--data-dir DIR] [--settings FILE] [--seed N] [--clock 2026-03-01T10:00:00] [--size 750x1334]
//                  [--safe-area TOP,BOTTOM] (pixels a notch and a home indicator keep unsafe)
//                  [--debug] [--fault SPEC]...
// A fault (engine/core/Faults.h) fails a file operation of the data directory at its Nth call, fills the disk, makes
// the folder read-only or drops an asset: "write:5", "rename:3:EIO", "full-disk:1", "read-only", "asset:KEY".
// The whole game on a virtual clock, driven by commands on standard input; see Driver.h.

#include <iostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "DebugCommands.h"
#include "Driver.h"
#include "MeasureCommands.h"
#include "TableCommands.h"
#include "TextCommands.h"
#include "WindowCommands.h"
#include "app/DesktopServicesSetup.h"
#include "app/StartupRoad.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/host/HeadlessDisplay.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"

namespace {

// Turns the command line into an Options, prepares the process from it, then hands control to a
// Driver that reads commands from standard input. Parse only fills and checks the struct; main
// applies it, and the order there matters: settings and faults come first, then the data directory
// and its lock, the clock and the screen, and only then the Engine and the Driver built on them. A
// bad option, settings file, fault or clock ends the run with 2, and a data directory that is
// already held ends it with 1.
struct Options {
    // Empty when the option was not given, in which case main leaves the data directory as it is.
    std::string dataDirectory;
    std::string settings;
    std::uint64_t seed = 1;
    // Kept as text and read only in main; empty means the virtual clock starts at the present
    // time.
    std::string clock;
    Velmora::Vec2Int size{750, 1334};
    // Pixels at the top and the bottom of the window that a notch and a home indicator keep unsafe.
    Velmora::Vec2Int unsafe{0, 0};
    bool debug = false;
    bool help = false;
    std::vector<std::string> faults;
};

// The defaults quoted here, seed 1 and 750x1334, are written out by hand and must be kept equal to
// those in Options.
constexpr const char* kHelp =
    "Usage: velmora-playtest [OPTION]...\n"
    "Plays the game on a virtual clock without a window, a command a line from standard input, each answered\n"
    "with one line of JSON (\"help\" lists the commands).\n"
    "\n"
    "  --data-dir DIR              keep the saves in DIR instead of $XDG_DATA_HOME/velmora\n"
    "  --settings FILE             lay the settings in FILE over the game's own\n"
    "  --seed N                    the random source's seed (1)\n"
    "  --clock YYYY-MM-DDTHH:MM:SS start the clock at this local time instead of now\n"
    "  --size WIDTHxHEIGHT         the screen in pixels (750x1334)\n"
    "  --debug                     open the debug panel's options at once\n"
    "  --fault OP:N:ERROR          fail the Nth such operation on the data folder (read:3:EIO)\n"
    "  -h, --help                  print these options and stop\n";

// Returns false with a message in `error` at the first argument it cannot use; `options` may be
// partly filled by then.
bool Parse(const std::vector<std::string>& arguments, Options& options, std::string& error) {
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string& name = arguments[index];
        // The flags are matched before the check for a following value, since they take none and
        // may stand last.
        if (name == "--debug") {
            options.debug = true;
            continue;
        }
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        if (index + 1 >= arguments.size()) {
            error = fmt::format("{} needs a value", name);
            return false;
        }
        // Moves the index on to the value, so the loop does not read it again as an option name.
        const std::string& value = arguments[++index];
        try {
            if (name == "--data-dir") {
                options.dataDirectory = value;
            } else if (name == "--settings") {
                options.settings = value;
            } else if (name == "--seed") {
                options.seed = std::stoull(value);
            } else if (name == "--fault") {
                options.faults.push_back(value);
            } else if (name == "--clock") {
                options.clock = value;
            } else if (name == "--size" && value.find('x') != std::string::npos) {
                // Splits at the first 'x': "750x1334" gives 750 and 1334. A value without an 'x'
                // fails the condition and ends in the last branch.
                options.size = {std::stoi(value.substr(0, value.find('x'))),
                                std::stoi(value.substr(value.find('x') + 1))};
            } else if (name == "--safe-area" && value.find(',') != std::string::npos) {
                options.unsafe = {std::stoi(value.substr(0, value.find(','))),
                                  std::stoi(value.substr(value.find(',') + 1))};
            } else {
                error = fmt::format("unknown option {} {}", name, value);
                return false;
            }
        } catch (const std::exception&) {
            // std::stoi and std::stoull throw on text that does not start with a number and on one
            // out of range; both end here.
            error = fmt::format("cannot read {} {}", name, value);
            return false;
        }
    }
    // Checked after the loop because the options may come in any order: --safe-area can precede
    // the --size it has to fit.
    if (options.size.x <= 0 || options.size.y <= 0) {
        error = "the size must be positive";
        return false;
    }
    // At least one row of pixels must stay between the strips: at height 1334, 1000,333 passes and
    // 1000,334 is refused.
    if (options.unsafe.x < 0 || options.unsafe.y < 0 || options.unsafe.x + options.unsafe.y >= options.size.y) {
        error = "the unsafe strips must fit in the window";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    using namespace Velmora;
    Options options;
    std::string error;
    if (!Parse({argv + 1, argv + argc}, options, error)) {
        Log::Error(error);
        return 2;
    }
    if (options.help) {
        fmt::print("{}", kHelp);
        return 0;
    }

    if (!options.settings.empty() && !Settings::Overlay(options.settings)) {
        return 2;
    }
    // Follows the overlay, so the flag is applied after whatever FILE says.
    if (options.debug) {
        Settings::Set("debug", "true");
    }
    for (const std::string& fault : options.faults) {
        if (!Faults::Parse(fault, error)) {
            Log::Error(error);
            return 2;
        }
    }
    if (!options.dataDirectory.empty()) {
        Files::SetDataDirectory(options.dataDirectory);
    }
    std::string holder;
    // Takes no path of its own, so the directory has to be set before this call.
    if (!Files::LockDataDirectory(holder)) {
        Log::Error(fmt::format("the game is already running on {} ({})", Files::DataDirectory().string(), holder));
        return 1;
    }
    if (options.clock.empty()) {
        Clock::SetVirtual(DateTime::FromUnixSeconds(Clock::UnixSeconds()));
    } else if (const auto start = DateTime::Parse(options.clock)) {
        Clock::SetVirtual(Clock::ToUtc(*start));
    } else {
        Log::Error(fmt::format("cannot read the clock \"{}\"", options.clock));
        return 2;
    }

    // Drawing is only for the commands that ask for it; without a display the game still plays.
    // So that `texts` can tell which pictures hide a text.
    Texture::KeepAlphaMaps(true);
    // A failed open is not fatal: `display` stays null, the window size is set by hand below, and
    // the Driver is given a null pointer.
    std::unique_ptr<HeadlessDisplay> display = HeadlessDisplay::Open(options.size, error);
    if (!display) {
        Log::Warning(fmt::format("[playtest]: nothing can be drawn: {}", error));
        Screen::SetWindow(options.size);
    }
    // `unsafe.x` is the top strip and `unsafe.y` the bottom one, not a horizontal and a vertical
    // inset. With 50,34 in a window 1334 high, the rectangle's y values are 50 and 1300.
    if (options.unsafe != Vec2Int(0, 0)) {
        const Vec2 window(Screen::WindowSize());
        Screen::SetWindow(Screen::WindowSize(), Screen::Dpi(),
                          Rect{{0, static_cast<float>(options.unsafe.x)}, {window.x, window.y - options.unsafe.y}});
    }

    Engine engine(options.seed);
    Assets::Mount(Assets::DefaultPack());
    // The Driver gets the engine by reference and the display as a bare pointer. Both are declared
    // earlier in main, so they are destroyed after it.
    Driver driver(engine, display.get(), options.seed);
    InstallDesktopServices(false, false);
    AddWindowCommands(driver);
    AddTableCommands(driver);
    AddTextCommands(driver);
    AddDebugCommands(driver);
    AddMeasureCommands(driver);
    StartupRoad::Begin();
    // One frame runs after startup begins and before the first command is read.
    driver.Frame();
    return driver.Run(std::cin, std::cout);
}
