/*
 * Turns the program's arguments into a filled CommandLine, or a one-sentence error. The host's
 * parser goes first and hands on a remainder, which the loop here reads from left to right.
 * Parsing ends at the first bad argument, so after a false return the record may already hold the
 * options read before it.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

namespace Velmora {

bool CommandLine::Parse(const std::vector<std::string>& arguments, CommandLine& line, std::string& error) {
    std::vector<std::string> rest;
    if (!Host::ParseOptions(arguments, line.host, rest, error)) {
        return false;
    }
    for (size_t index = 0; index < rest.size(); ++index) {
        const std::string& argument = rest[index];
        // Points at the field that the next argument fills; flags continue and bad arguments
        // return, so past the chain below it is never null.
        std::string* value = nullptr;
        if (argument == "--help" || argument == "-h") {
            line.help = true;
            continue;
        }
        if (argument == "--from-notification") {
            line.fromNotification = true;
            continue;
        }
        if (argument == "--data-dir") {
            value = &line.dataDirectory;
        } else if (argument == "--settings") {
            value = &line.settings;
        } else if (argument.starts_with("-")) {
            error = fmt::format("unknown option \"{}\"; --help lists the options", argument);
            return false;
        } else {
            error = fmt::format("unexpected argument \"{}\"; --help lists the options", argument);
            return false;
        }
        // An empty value counts as missing. With "--settings a.cfg", index 0 finds its value at 1
        // and steps onto it, so the loop doesn't read "a.cfg" as a stray argument.
        if (index + 1 == rest.size() || rest[index + 1].empty()) {
            error = fmt::format("{} needs a value", argument);
            return false;
        }
        *value = rest[++index];
    }
    return true;
}

std::string CommandLineHelp(const std::string& program) {
    return fmt::format("Usage: {} [OPTION]...\n"
                       "Plays Velmora Solitaire in a portrait window.\n"
                       "\n"
                       "  --data-dir DIR        keep the saves in DIR instead of $XDG_DATA_HOME/velmora\n"
                       "  --settings FILE       lay the settings in FILE over the game's own\n"
                       "  --size WIDTHxHEIGHT   open the window at this size in pixels (750x1334)\n"
                       "  --from-notification   start as a tapped notification would\n"
                       "  -h, --help            print these options and stop\n",
                       program);
}

} // namespace Velmora
