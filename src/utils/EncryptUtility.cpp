#include "utils/EncryptUtility.h"

#include "engine/core/Settings.h"
#include "utils/BlockCipher.h"
#include "utils/WordCipher.h"

namespace Velmora::EncryptUtility {
namespace {

// Made on each use: the key is a setting that a run may lay a file over, and the cipher costs nothing to make.
WordCipher SaveCipher() {
    return WordCipher(Settings::Text("saveKey"));
}

} // namespace

std::string Encrypt(std::string_view rawStrContent) {
    return SaveCipher().Encrypt(rawStrContent);
}

std::string Decrypt(std::string_view bytes) {
    return SaveCipher().Decrypt(bytes);
}

std::string EncryptWithStringResult(std::string_view rawStrContent) {
    return SaveCipher().EncryptWithStringResult(rawStrContent);
}

std::string DecryptWithStringContent(std::string_view encrypStrContent) {
    return SaveCipher().DecryptWithStringContent(encrypStrContent);
}

std::u16string CharXorDecrypt(std::u16string_view input, std::u16string_view key) {
    return WordCipher::CharXorDecrypt(input, key, Settings::Text("saveMarker"));
}

std::string EncryptDataByAES(std::string_view data, std::string_view privateKey) {
    return BlockCipher::Aes(BlockCipher::Direction::Encrypt, data, privateKey);
}

std::string DecryptDataByAES(std::string_view data, std::string_view privateKey) {
    return BlockCipher::Aes(BlockCipher::Direction::Decrypt, data, privateKey);
}

} // namespace Velmora::EncryptUtility
