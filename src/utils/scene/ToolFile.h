#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace Velmora {

/// Whole-file reads and writes, the pack's text resources, comma-separated tables and folder operations, in the forms
/// the save manager, the configuration loader and the build information use. A write that replaces a file goes
/// through a temporary file and a rename, so an interrupted write leaves the old content or the new. Resource paths
/// name text assets of the content pack.
class ToolFile {
public:
    /// Creates the file's folder when it is missing; empty when there is no file.
    static std::string ReadFile(const std::filesystem::path& path);
    static void WriteFile(const std::filesystem::path& path, std::string_view bytes);
    /// Create an empty file when there is none.
    static std::string ReadText(const std::filesystem::path& path);
    static std::vector<std::string> ReadTextAllLine(const std::filesystem::path& path);
    static void WriteText(const std::filesystem::path& path, std::string_view text, bool append);
    static void WriteTextAllLine(const std::filesystem::path& path, const std::vector<std::string>& lines, bool append);

    /// Logs "error in loadText file: " and the path when the asset is missing.
    static std::optional<std::string> loadText(std::string_view resourcePath);
    /// The font of that name; none, with "error in loadFont file: " and the name logged, when nothing answers to it.
    static FontRef loadFont(std::string_view resourcePath);
    /// "" when missing, without a log.
    static std::string ReadAppFile(std::string_view resourcePath);
    /// Logs "[fio]:ReadTextFromResources: {0} not exist." when missing, and gives "".
    static std::string ReadTextFromResources(std::string_view resourcePath);
    static std::vector<std::vector<std::string>> ReadCsvFromResources(std::string_view resourcePath);
    static std::vector<std::vector<std::string>> ReadCsvFromResources(std::string_view resourcePath, int beginIndex);
    static std::vector<std::vector<std::string>> ReadCsvFromFile(const std::filesystem::path& path);

    /// When the source exists, it takes the target's place and the old target becomes the backup.
    static void ReplaceFile(const std::filesystem::path& source, const std::filesystem::path& target,
                            const std::filesystem::path& backup);
    /// ReplaceFile with the backup in the data directory, under the target's name.
    static void MoveFile(const std::filesystem::path& source, const std::filesystem::path& target);
    /// False when a copy failed; true also when there is no source.
    static bool CopyDirectory(const std::filesystem::path& source, const std::filesystem::path& destination,
                              bool overwrite);
    /// Empties the folder and keeps it.
    static void DeleteAllFileName(const std::filesystem::path& folder);
    static void DeleteFile(std::string_view path);
    static void DeleteDirectory(const std::filesystem::path& folder);
    static void TryCreateDirectory(const std::filesystem::path& folder);
    /// Exactly one separator between the two.
    static std::string CombinePath(std::string_view folder, std::string_view fileName);
};

} // namespace Velmora
