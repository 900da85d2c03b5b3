#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

#include "engine/core/Json.h"

namespace Velmora {

/// The one record of what the game asked of its outside services and what they answered, a JSON line each:
/// {seq, time, service, op, args}. Every stand-in writes to the same file, so the order holds across services, and
/// the numbering goes on from the last line after a restart. When the file passes its cap it becomes the ".old"
/// file, so the two never hold more than twice the cap. Members that name a key, a secret or a password are blanked.
class ServiceJournal {
public:
    static constexpr std::uintmax_t kDefaultCap = 2 * 1024 * 1024;

    explicit ServiceJournal(std::filesystem::path file, std::uintmax_t cap = kDefaultCap);

    void Write(const std::string& service, const std::string& op, const Json& args);

    const std::filesystem::path& File() const { return file; }
    std::int64_t LastSeq() const { return seq; }

private:
    std::filesystem::path file;
    std::uintmax_t cap;
    std::mutex mutex;
    std::int64_t seq = 0;
    /// A run killed while writing left half a line; the next line must not join it.
    bool endsMidLine = false;
};

/// True for member names that may hold a credential: "key", an app, API, SDK, chat, access or private key, or any name
/// holding "secret" or "password", in any case and with or without "_".
bool IsSecretName(std::string_view name);

} // namespace Velmora
