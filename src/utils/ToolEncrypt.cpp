/*
 * Passes each text to a WordCipher built for that one call, so the key setting is looked up every
 * time and no cipher is kept here.
 */
#include "utils/ToolEncrypt.h"

#include "engine/core/Settings.h"
#include "utils/WordCipher.h"

namespace Velmora::ToolEncrypt {
namespace {

WordCipher ToolCipher() {
    return WordCipher(Settings::Text("toolKey"));
}

} // namespace

std::string Encrypt(std::string_view text) {
    return ToolCipher().Encrypt(text);
}

std::string Decrypt(std::string_view bytes) {
    return ToolCipher().Decrypt(bytes);
}

std::string EncryptWithStringResult(std::string_view text) {
    return ToolCipher().EncryptWithStringResult(text);
}

std::string DecryptWithStringContent(std::string_view encoded) {
    return ToolCipher().DecryptWithStringContent(encoded);
}

// The key comes from the caller and "toolKey" plays no part; the setting "toolMarker" goes along
// as the third argument.
std::u16string CharXorDecrypt(std::u16string_view input, std::u16string_view key) {
    return WordCipher::CharXorDecrypt(input, key, Settings::Text("toolMarker"));
}

} // namespace Velmora::ToolEncrypt
