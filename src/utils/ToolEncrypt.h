#pragma once

#include <string>
#include <string_view>

// The word cipher under the setting "toolKey", for texts that must not share the key of the saves.
namespace Velmora::ToolEncrypt {

std::string Encrypt(std::string_view text);
std::string Decrypt(std::string_view bytes);
std::string EncryptWithStringResult(std::string_view text);
std::string DecryptWithStringContent(std::string_view encoded);
std::u16string CharXorDecrypt(std::u16string_view input, std::u16string_view key);

} // namespace Velmora::ToolEncrypt
