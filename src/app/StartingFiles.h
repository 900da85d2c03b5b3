#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Velmora::StartingFiles {

/// What the game cannot start without, looked for in the program's directory: its settings (`settings.json`, which
/// holds the save and table keys) and its content pack (`content/catalogue.json`). One plain sentence for each that is
/// missing or unreadable; none when both are there. Checked before the window opens, so that a copy of the program
/// taken away from its files says why it stops instead of showing an empty window.
std::vector<std::string> Missing(const std::filesystem::path& programDirectory);

} // namespace Velmora::StartingFiles
