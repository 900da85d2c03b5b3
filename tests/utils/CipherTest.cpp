#include <gmock/gmock.h>

#include "utils/Encrypter.h"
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
    EXPECT_THROW(cipher.DecryptWithStringContent("not base64!"), std::invalid_argument);
}

TEST(SaveCipher, EveryTextComesBackAndLengthsAreChecked) {
    const WordCipher cipher("qhvrnelwutakmzsd");
    // High bytes make sums that reach 2^32 - 1 and wrap.
    for (const std::string text :
         {"a", "abcd", "abcde", "é ü 日本語 🐟", "\uFFFD", "\xF4\x8F\xBF\xBF\xF4\x8F\xBF\xBF"}) {
        EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(text)), text);
    }
    EXPECT_EQ(cipher.Encrypt("a").size(), 8u);
    EXPECT_EQ(cipher.EncryptWithStringResult("a").size(), 12u);
    EXPECT_EQ(cipher.Encrypt("abcd").size(), 8u);
    EXPECT_EQ(cipher.Encrypt("abcde").size(), 12u);
    EXPECT_EQ(cipher.Encrypt("abcde"), cipher.Encrypt("abcde"));

    std::string bytes = cipher.Encrypt("abcde");
    bytes[8] = static_cast<char>(bytes[8] + 9);
    EXPECT_EQ(cipher.Decrypt(bytes), "");
    EXPECT_EQ(cipher.Decrypt(bytes.substr(0, 10)), "");
}

TEST(TransportCipher, SampleKeyVector) {
    const Encrypter encrypter("12345678");
    EXPECT_EQ(encrypter.DESEncrypt("{\"a\":1}"), "voMb9bxrG2Y=");
    EXPECT_EQ(encrypter.DESDecrypt("voMb9bxrG2Y="), "{\"a\":1}");
}

} // namespace
} // namespace Velmora
