#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Velmora {

/// The MD5 digest of a file, as 32 lower-case hexadecimal digits.
class MD5 {
public:
    /// Throws std::runtime_error "GetMD5HashFromFile() fail,error:" and the cause.
    static std::string GetMD5HashFromFile(const std::filesystem::path& path);
    /// Nothing for a file that does not exist.
    static std::optional<std::string> GetMD5ByMD5CryptoService(const std::filesystem::path& path);
};

} // namespace Velmora
