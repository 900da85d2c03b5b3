#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmora {

// The cipher of the game server's protocol: DES under an 8-character key that the server shares, written as Base64.
class Encrypter {
public:
    explicit Encrypter(std::string encryptKey) : encryptKey(std::move(encryptKey)) {}

    // Gives "" when the key is unusable.
    std::string DESEncrypt(std::string_view data) const;
    // Throws std::invalid_argument for a text that is not Base64, and gives nothing for one that does not decrypt.
    std::optional<std::string> DESDecrypt(std::string_view encrypt) const;

    std::string Encrypt(std::string_view data) const { return DESEncrypt(data); }
    std::optional<std::string> Decrypt(std::string_view encrypt) const { return DESDecrypt(encrypt); }

    static std::string RC4(std::string_view pwd, std::string_view data);

private:
    std::string encryptKey;
};

} // namespace Velmora
