/*
 * Appends numbered JSON lines to a log that survives restarts and is rotated by size. The
 * constructor picks up the last number and notes whether the file ends in half a line; Write then
 * numbers, redacts and appends one entry under a lock. Redaction goes by member names through
 * IsSecretName, not by the values.
 */
#include "services/platform/ServiceJournal.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Velmora {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Copies the value and goes down through objects and arrays. A member with a secret name is
// replaced whole, even when it holds an object or a list.
Json Redacted(const Json& value) {
    if (value.is_object()) {
        Json copy = Json::object();
        for (const auto& [name, member] : value.items()) {
            copy[name] = IsSecretName(name) ? Json("[hidden]") : Redacted(member);
        }
        return copy;
    }
    if (value.is_array()) {
        Json copy = Json::array();
        for (const auto& item : value) {
            copy.push_back(Redacted(item));
        }
        return copy;
    }
    return value;
}

/// The seq of the file's last complete line, or 0.
std::int64_t LastSeqIn(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        return 0;
    }
    const std::streamoff size = in.tellg();
    // Only the last 64 KiB are read, so a start stays quick however long the file is.
    const std::streamoff tail = std::min<std::streamoff>(size, 64 * 1024);
    std::string text(static_cast<size_t>(tail), '\0');
    in.seekg(size - tail);
    in.read(text.data(), tail);
    size_t end = text.find_last_not_of('\n');
    while (end != std::string::npos) {
        const size_t start = text.rfind('\n', end);
        const size_t from = start == std::string::npos ? 0 : start + 1;
        const Json line = Json::parse(text.substr(from, end - from + 1), nullptr, false);
        if (line.is_object() && line.contains("seq") && line["seq"].is_number_integer()) {
            return line["seq"].get<std::int64_t>();
        }
        if (start == std::string::npos) {
            break;
        }
        end = text.find_last_not_of('\n', start);
    }
    return 0;
}

} // namespace

bool IsSecretName(std::string_view name) {
    std::string lower = Lower(name);
    // With the separators gone, "API_Key" and "api-key" both become "apikey". The list is matched
    // at the end of the name, so "my_app_key" is caught, while "monkey" is not, since "key" alone
    // has to be the whole name.
    std::erase_if(lower, [](char c) { return c == '_' || c == '-'; });
    if (lower.find("secret") != std::string::npos || lower.find("password") != std::string::npos || lower == "key") {
        return true;
    }
    for (const std::string_view credential : {"appkey", "apikey", "sdkkey", "chatkey", "accesskey", "privatekey"}) {
        if (lower.ends_with(credential)) {
            return true;
        }
    }
    return false;
}

ServiceJournal::ServiceJournal(std::filesystem::path file, std::uintmax_t cap)
    : file(std::move(file)), cap(cap), seq(LastSeqIn(this->file)) {
    std::ifstream in(this->file, std::ios::binary | std::ios::ate);
    if (in && in.tellg() > 0) {
        in.seekg(-1, std::ios::end);
        endsMidLine = in.get() != '\n';
    }
    // The current file may be missing or hold no usable line, as after a rotation; the numbering
    // then goes on from the ".old" file and does not start again at 1.
    if (seq == 0) {
        auto old = this->file;
        seq = LastSeqIn(old += ".old");
    }
}

void ServiceJournal::Write(const std::string& service, const std::string& op, const Json& args) {
    // Held over both numbering and writing, so that the lines of several threads stand in the file
    // in the order of their seq.
    const std::lock_guard lock(mutex);
    Json line = Json::object();
    line["seq"] = ++seq;
    line["time"] = Clock::UtcNow().ToIso8601();
    line["service"] = service;
    line["op"] = op;
    line["args"] = Redacted(args.is_null() ? Json::object() : args);

    std::error_code error;
    // For a missing file file_size sets the error and returns the largest possible value, which is
    // above any smaller cap; the test of `error` keeps that from causing a rename.
    if (std::filesystem::file_size(file, error) > cap && !error) {
        auto old = file;
        std::filesystem::rename(file, old += ".old", error);
        // After a successful rename the next line starts a new file and needs no line break before
        // it. If the rename failed, the old file is still in use and the flag keeps its value.
        endsMidLine = endsMidLine && error;
    }
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    // The exchange clears the flag as it is read, so the extra line break is written once at most.
    out << (std::exchange(endsMidLine, false) ? "\n" : "") << line.dump() << '\n';
    // A file that could not be opened also shows up here. The call goes on with a warning only,
    // and the number it took is not given out again in this run.
    if (!out.flush()) {
        Log::Warning("The service journal could not be written: " + file.string());
    }
}

} // namespace Velmora
