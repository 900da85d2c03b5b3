/*
 * Checks the ciphers against fixed vectors and by round trips. WordCipher does the work for saved
 * text, and two facades reach the same result through keys held in the settings. BlockCipher and
 * Encrypter cover AES and DES with keys passed in directly. The fixed strings pin the stored
 * format: a change that still round-trips but alters them would make existing data unreadable.
 */
#include <gmock/gmock.h>

#include "engine/core/Settings.h"
#include "utils/BlockCipher.h"
#include "utils/EncryptUtility.h"
#include "utils/Encrypter.h"
#include "utils/ToolEncrypt.h"
#include "utils/WordCipher.h"

namespace Velmora {
namespace {

TEST(SaveCipher, SampleKeyVectors) {
    const WordCipher cipher("abcdefghijklmnop");
    EXPECT_EQ(cipher.EncryptWithStringResult("hello"), "ycfP0NRmZ2huamts");
    EXPECT_EQ(cipher.EncryptWithStringResult("日本語"), "SPoISwITUBMHa2tsdm5vcA==");
    EXPECT_EQ(cipher.DecryptWithStringContent("ycfP0NRmZ2huamts"), "hello");
    EXPECT_EQ(cipher.DecryptWithStringContent("SPoISwITUBMHa2tsdm5vcA=="), "日本語");
    EXPECT_EQ(cipher.EncryptWithStringResult(""), "");
    EXPECT_EQ(cipher.DecryptWithStringContent(""), "");
    // Text that is not base64 throws, whereas bytes that decode but fail the length check give an
    // empty string.
    EXPECT_THROW(cipher.DecryptWithStringContent("not base64!"), std::invalid_argument);
}

TEST(SaveCipher, TheFacadesTakeTheirKeysFromTheSettings) {
    // The settings are shared by the whole process, so the old keys are kept and put back at the
    // end; EXPECT, unlike ASSERT, lets a failed check go on to that step.
    const std::string saveKey = Settings::Text("saveKey");
    const std::string toolKey = Settings::Text("toolKey");
    Settings::Set("saveKey", "abcdefghijklmnop");
    Settings::Set("toolKey", "zyxwvutsrqponmlk");
    EXPECT_EQ(EncryptUtility::EncryptWithStringResult("hello"), "ycfP0NRmZ2huamts");
    EXPECT_EQ(EncryptUtility::DecryptWithStringContent("SPoISwITUBMHa2tsdm5vcA=="), "日本語");
    // The same text under the other key must differ, which shows that each facade reads its own
    // setting.
    EXPECT_NE(ToolEncrypt::EncryptWithStringResult("hello"), "ycfP0NRmZ2huamts");
    EXPECT_EQ(ToolEncrypt::DecryptWithStringContent(ToolEncrypt::EncryptWithStringResult("hello")), "hello");
    Settings::Set("saveKey", saveKey);
    Settings::Set("toolKey", toolKey);
}

TEST(SaveCipher, EveryTextComesBackAndLengthsAreChecked) {
    const WordCipher cipher("zyxwvutsrqponmlk");
    // High bytes make sums that reach 2^32 - 1 and wrap.
    for (const std::string text :
         {"a", "abcd", "abcde", "é ü 日本語 🐟", "\uFFFD", "\xF4\x8F\xBF\xBF\xF4\x8F\xBF\xBF"}) {
        EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(text)), text);
    }
    // Text is padded to whole 4-byte words and one more word holds its length: 1 byte takes 4 + 4
    // = 8 bytes, 5 bytes take 8 + 4 = 12. In base64, 8 bytes become 12 characters.
    EXPECT_EQ(cipher.Encrypt("a").size(), 8u);
    EXPECT_EQ(cipher.EncryptWithStringResult("a").size(), 12u);
    EXPECT_EQ(cipher.Encrypt("abcd").size(), 8u);
    EXPECT_EQ(cipher.Encrypt("abcde").size(), 12u);
    EXPECT_EQ(cipher.Encrypt("abcde"), cipher.Encrypt("abcde"));

    std::string bytes = cipher.Encrypt("abcde");
    // Byte 8 is the first of the length word, after the two words of text, so the length no longer
    // fits.
    bytes[8] = static_cast<char>(bytes[8] + 9);
    EXPECT_EQ(cipher.Decrypt(bytes), "");
    // Ten bytes are not a whole number of words.
    EXPECT_EQ(cipher.Decrypt(bytes.substr(0, 10)), "");
}

// Reads two digits per byte, so "69" gives 0x69. Comparing at + 1 with the size drops an odd last
// digit and keeps an empty input from wrapping around.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (size_t at = 0; at + 1 < hex.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
    }
    return bytes;
}

TEST(ConfigurationCipher, AesInEcbWithPadding) {
    using BlockCipher::Direction;
    // The first block is the standard's own example; the second is all padding.
    const std::string sealed = BlockCipher::Aes(Direction::Encrypt, FromHex("00112233445566778899aabbccddeeff"),
                                                FromHex("000102030405060708090a0b0c0d0e0f"));
    // A text that fills its block still gains a whole block of padding, 16 + 16 bytes.
    ASSERT_EQ(sealed.size(), 32u);
    EXPECT_EQ(sealed.substr(0, 16), FromHex("69c4e0d86a7b0430d8cdb78070b4c55a"));

    // These 32 characters are used as the key bytes directly, which selects AES-256; the 16-byte
    // key above selects AES-128.
    const std::string key = "0123456789abcdefghijklmnopqrstuv";
    const std::string text = R"([{"Key":"AppConfig_VersionCodeGoogle","Value":"120"}])";
    EXPECT_EQ(BlockCipher::Aes(Direction::Decrypt, BlockCipher::Aes(Direction::Encrypt, text, key), key), text);
    EXPECT_THROW(BlockCipher::Aes(Direction::Encrypt, text, "short"), std::invalid_argument);
    // The length is a whole block, but what it decrypts to does not end in valid padding.
    EXPECT_THROW(BlockCipher::Aes(Direction::Decrypt, std::string(16, 'x'), key), std::invalid_argument);
}

TEST(TransportCipher, SampleKeyVector) {
    const Encrypter encrypter("12345678");
    // Seven bytes are padded to one 8-byte block, which is 12 characters in base64.
    EXPECT_EQ(encrypter.DESEncrypt("{\"a\":1}"), "voMb9bxrG2Y=");
    EXPECT_EQ(encrypter.DESDecrypt("voMb9bxrG2Y="), "{\"a\":1}");
}

} // namespace
} // namespace Velmora
