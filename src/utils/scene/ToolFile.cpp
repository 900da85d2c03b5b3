#include "utils/scene/ToolFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "utils/ToolString.h"

namespace Velmora {
namespace fs = std::filesystem;
namespace {

void MakeParent(const fs::path& path) {
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path());
    }
}

void CreateIfMissing(const fs::path& path) {
    MakeParent(path);
    if (!fs::exists(path)) {
        std::ofstream(path, std::ios::binary);
    }
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

std::string WithSlashes(std::string_view path) {
    std::string text(path);
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

} // namespace

std::string ToolFile::ReadFile(const fs::path& path) {
    MakeParent(path);
    return Files::Read(path).value_or(std::string());
}

void ToolFile::WriteFile(const fs::path& path, std::string_view bytes) {
    Files::Replace(path, bytes);
}

std::string ToolFile::ReadText(const fs::path& path) {
    CreateIfMissing(path);
    return Files::Read(path).value_or(std::string());
}

std::vector<std::string> ToolFile::ReadTextAllLine(const fs::path& path) {
    return Lines(ReadText(path));
}

void ToolFile::WriteText(const fs::path& path, std::string_view text, bool append) {
    if (!append) {
        Files::Replace(path, text);
        return;
    }
    CreateIfMissing(path);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << text;
    if (!out.flush()) {
        throw std::system_error(errno, std::generic_category(), fmt::format("cannot append to {}", path.string()));
    }
}

void ToolFile::WriteTextAllLine(const fs::path& path, const std::vector<std::string>& lines, bool append) {
    WriteText(path, Joined(lines), append);
}

std::optional<std::string> ToolFile::loadText(std::string_view resourcePath) {
    auto text = Assets::Text(resourcePath);
    if (!text) {
        Log::Error(fmt::format("error in loadText file: {}", resourcePath));
    }
    return text;
}

FontRef ToolFile::loadFont(std::string_view resourcePath) {
    FontRef font = Font::Find(resourcePath);
    if (!font) {
        Log::Error(fmt::format("error in loadFont file: {}", resourcePath));
    }
    return font;
}

std::string ToolFile::ReadAppFile(std::string_view resourcePath) {
    return Assets::Find(resourcePath, AssetKind::Text) ? Assets::Text(resourcePath).value_or(std::string()) : "";
}

std::string ToolFile::ReadTextFromResources(std::string_view resourcePath) {
    if (!Assets::Find(resourcePath, AssetKind::Text)) {
        Log::Warning(fmt::format("[fio]:ReadTextFromResources: {} not exist.", resourcePath));
        return {};
    }
    return Assets::Text(resourcePath).value_or(std::string());
}

std::vector<std::vector<std::string>> ToolFile::ReadCsvFromResources(std::string_view resourcePath) {
    const std::string text = ReadAppFile(resourcePath);
    return text.empty() ? std::vector<std::vector<std::string>>() : ToolString::GetCsvData(text);
}

std::vector<std::vector<std::string>> ToolFile::ReadCsvFromResources(std::string_view resourcePath, int beginIndex) {
    const std::string text = ReadAppFile(resourcePath);
    return text.empty() ? std::vector<std::vector<std::string>>() : ToolString::GetCsvData(text, beginIndex);
}

std::vector<std::vector<std::string>> ToolFile::ReadCsvFromFile(const fs::path& path) {
    return ToolString::GetCsvData(ReadText(path));
}

void ToolFile::ReplaceFile(const fs::path& source, const fs::path& target, const fs::path& backup) {
    if (!fs::exists(source)) {
        return;
    }
    CreateIfMissing(target);
    MakeParent(backup);
    fs::copy_file(target, backup, fs::copy_options::overwrite_existing);
    fs::rename(source, target);
}

void ToolFile::MoveFile(const fs::path& source, const fs::path& target) {
    ReplaceFile(source, target, Files::DataDirectory() / target.filename());
}

bool ToolFile::CopyDirectory(const fs::path& source, const fs::path& destination, bool overwrite) {
    std::error_code error;
    if (!fs::is_directory(source)) {
        return true;
    }
    fs::create_directories(destination, error);
    for (const fs::directory_entry& entry : fs::directory_iterator(source, error)) {
        const fs::path to = destination / entry.path().filename();
        if (entry.is_directory()) {
            if (!CopyDirectory(entry.path(), to, overwrite)) {
                return false;
            }
        } else if (!fs::exists(to) || overwrite) {
            fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing, error);
        }
        if (error) {
            return false;
        }
    }
    return !error;
}

void ToolFile::DeleteAllFileName(const fs::path& folder) {
    if (!fs::is_directory(folder)) {
        return;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        fs::remove_all(WithSlashes(entry.path().string()));
    }
}

void ToolFile::DeleteFile(std::string_view path) {
    const fs::path file = WithSlashes(path);
    if (fs::is_regular_file(file)) {
        fs::remove(file);
    }
}

void ToolFile::DeleteDirectory(const fs::path& folder) {
    if (fs::is_directory(folder)) {
        fs::remove_all(folder);
    }
}

void ToolFile::TryCreateDirectory(const fs::path& folder) {
    fs::create_directories(folder);
}

std::string ToolFile::CombinePath(std::string_view folder, std::string_view fileName) {
    const auto isSeparator = [](char c) { return c == '/' || c == '\\'; };
    while (!folder.empty() && isSeparator(folder.back())) {
        folder.remove_suffix(1);
    }
    while (!fileName.empty() && isSeparator(fileName.front())) {
        fileName.remove_prefix(1);
    }
    return fmt::format("{}/{}", folder, fileName);
}

} // namespace Velmora
