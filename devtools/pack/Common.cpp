/*
 * Helpers that the pack's steps share: reading and writing whole files, digests, YAML loading and
 * conversion, and file lists. WriteFile and FilesBelow are what keep repeated runs stable, the one
 * by leaving equal files untouched, the other by giving a sorted order. Unreadable or unwritable
 * files throw, while YAML that does not parse becomes a fault.
 */
#include "Common.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace Pack {

void Faults::At(std::string_view file, int line, std::string_view message) {
    Add(line > 0 ? fmt::format("{}:{}: {}", file, line, message) : fmt::format("{}: {}", file, message));
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    // Moving the stream lets str() hand over its buffer instead of copying the whole file.
    return std::move(bytes).str();
}

bool WriteFile(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    // Sizes are compared first, so the old file is read only when it could be equal. With an error
    // code, a missing file counts as different instead of throwing.
    if (fs::exists(file, error) && fs::file_size(file, error) == bytes.size() && ReadFile(file) == bytes) {
        return false;
    }
    fs::create_directories(file.parent_path());
    // The temporary file lies beside the target, so the rename stays within one file system.
    const fs::path temporary = file.string() + ".new";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings out write errors before the check, and the block closes the stream
        // before the rename.
        stream.flush();
        if (!stream) {
            throw std::runtime_error("cannot write " + file.string());
        }
    }
    fs::rename(temporary, file);
    return true;
}

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned int index = 0; index < length; ++index) {
        // Two digits a byte, so 10 gives "0a".
        hex += fmt::format("{:02x}", digest[index]);
    }
    return hex;
}

std::string PlaceOf(std::string_view file, const YAML::Node& node) {
    // Marks count lines from 0, messages from 1.
    return fmt::format("{}:{}", file, node.Mark().line + 1);
}

std::optional<YAML::Node> LoadYaml(const fs::path& path, std::string_view file, Faults& faults) {
    try {
        return YAML::LoadFile(path.string());
    } catch (const YAML::Exception& error) {
        faults.At(file, error.mark, error.msg);
        return std::nullopt;
    }
}

Json YamlToJson(const YAML::Node& node) {
    switch (node.Type()) {
    case YAML::NodeType::Sequence: {
        Json array = Json::array();
        for (const YAML::Node& item : node) {
            array.push_back(YamlToJson(item));
        }
        return array;
    }
    case YAML::NodeType::Map: {
        Json object = Json::object();
        for (const auto& member : node) {
            object[member.first.as<std::string>()] = YamlToJson(member.second);
        }
        return object;
    }
    case YAML::NodeType::Scalar: {
        const std::string& text = node.Scalar();
        // yaml-cpp gives quoted scalars the tag "!", so a quoted "true" stays text.
        if (node.Tag() == "!") {
            return text;
        }
        if (text == "true" || text == "false") {
            return text == "true";
        }
        if (text == "null" || text == "~") {
            return nullptr;
        }
        // Only where the number reads back as written, so that a text field given "0.50" or "1e3" keeps it.
        const Json number = Json::parse(text, nullptr, false);
        return number.is_number() && number.dump() == text ? number : Json(text);
    }
    default: return nullptr;
    }
}

std::vector<std::string> FilesBelow(const fs::path& folder, const std::vector<std::string>& extensions) {
    std::vector<std::string> files;
    std::error_code error;
    // A missing folder simply holds no files.
    if (!fs::is_directory(folder, error)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && std::ranges::find(extensions, extension) != extensions.end()) {
            files.push_back(fs::relative(entry.path(), folder).generic_string());
        }
    }
    // Directory order is unspecified, and digests depend on the order.
    std::ranges::sort(files);
    return files;
}

std::string StripExtension(std::string_view path) {
    // A dot before the last slash belongs to a folder: "v1.2/hero" stays whole.
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    return std::string(
        dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) ? path : path.substr(0, dot));
}

} // namespace Pack
