#pragma once

#include <string>
#include <string_view>

// The word cipher under the setting "saveKey", which every save file is written in, and the AES of the encrypted
// configuration. Bad input or a bad key is thrown as std::invalid_argument.
namespace Velmora::EncryptUtility {

std::string Encrypt(std::string_view rawStrContent);
std::string Decrypt(std::string_view bytes);
std::string EncryptWithStringResult(std::string_view rawStrContent);
std::string DecryptWithStringContent(std::string_view encrypStrContent);
std::u16string CharXorDecrypt(std::u16string_view input, std::u16string_view key);

std::string EncryptDataByAES(std::string_view data, std::string_view privateKey);
std::string DecryptDataByAES(std::string_view data, std::string_view privateKey);

} // namespace Velmora::EncryptUtility
