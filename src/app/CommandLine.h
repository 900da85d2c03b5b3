#pragma once

#include <string>
#include <vector>

#include "engine/host/Host.h"

namespace Velmora {

/// What the game's command line asks for: the window's size, the data and settings files, and whether it was
/// started from a notification. Anything it does not know is refused before a window opens or a data directory is
/// touched, so that a mistyped option never starts a game in the default data folder.
struct CommandLine {
    HostOptions host;
    std::string dataDirectory;
    std::string settings;
    bool fromNotification = false;
    /// `--help` or `-h`: print `CommandLineHelp` and stop.
    bool help = false;

    /// Reads the arguments after the program's name; false with a sentence in `error` on an unknown option, a
    /// missing value or a stray argument.
    static bool Parse(const std::vector<std::string>& arguments, CommandLine& line, std::string& error);
};

/// The options, one a line, as `--help` prints them.
std::string CommandLineHelp(const std::string& program);

} // namespace Velmora
