/*
 * Writes a small asset pack into a temporary directory and builds its PNG and WAV files byte by
 * byte, without an image or sound library. The Put helpers append integers in the byte order each
 * format needs, and PutChunk frames PNG data with its length and checksum.
 */
#include "support/engine/TestPack.h"

#include <array>
#include <cstdint>

#include <fmt/format.h>

namespace Velmora {
namespace {

// Appends four bytes: 0x01020304 becomes 01 02 03 04 when big-endian, as PNG wants, and 04 03 02
// 01 otherwise, as WAV wants.
void Put32(std::string& bytes, std::uint32_t value, bool isBigEndian) {
    for (int index = 0; index < 4; ++index) {
        const int shift = isBigEndian ? 24 - 8 * index : 8 * index;
        bytes += static_cast<char>((value >> shift) & 0xff);
    }
}

void Put16(std::string& bytes, std::uint16_t value) {
    bytes += static_cast<char>(value & 0xff);
    bytes += static_cast<char>(value >> 8);
}

// The bitwise CRC-32 that PNG uses, starting from all ones and inverted at the end.
std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xffffffff;
    for (const char each : bytes) {
        // Without the cast, a negative char would be sign-extended and flip the upper 24 bits as
        // well.
        crc ^= static_cast<std::uint8_t>(each);
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc & 1 ? (crc >> 1) ^ 0xedb88320 : crc >> 1;
        }
    }
    return ~crc;
}

// The length counts the data alone, while the checksum covers the type and the data. An empty
// chunk such as IEND therefore has length 0 but still a checksum.
void PutChunk(std::string& png, std::string_view type, std::string_view data) {
    Put32(png, static_cast<std::uint32_t>(data.size()), true);
    const std::string typed = std::string(type) + std::string(data);
    png += typed;
    Put32(png, Crc32(typed), true);
}

} // namespace

TestPack::TestPack() {
    // Not every row resolves: the atlas lists no sprite for Shop/Lost, the file for Broken holds
    // no WAV data, and one address is not 32 digits long. Shop/Coin names both a sprite and a
    // text, so the name needs a kind to be unique. Doubled braces are escapes for fmt; the single
    // pair takes kCoinAddress.
    Write("catalogue.json", fmt::format(R"({{
        "entries": [
            {{"address": "{}", "name": "Shop/Coin", "kind": "Sprite", "file": "atlas0.png"}},
            {{"address": "00000000000000000000000000000c02", "name": "Shop/Panel", "kind": "Sprite", "file": "atlas0.png"}},
            {{"address": "00000000000000000000000000000c03", "name": "Shop/Lost", "kind": "Sprite", "file": "atlas0.png"}},
            {{"address": "00000000000000000000000000000c04", "name": "Shop/Coin", "kind": "Text", "file": "texts/coin.txt"}},
            {{"address": "00000000000000000000000000000c05", "name": "Reward", "kind": "Table", "file": "tables/Reward.csv"}},
            {{"address": "00000000000000000000000000000c06", "name": "Glow", "kind": "Material", "file": "materials/Glow.json"}},
            {{"address": "00000000000000000000000000000c07", "name": "Pop", "kind": "Audio", "file": "sounds/pop.wav"}},
            {{"address": "00000000000000000000000000000c08", "name": "BG/reef.png", "kind": "Picture", "file": "pictures/BG/reef.png"}},
            {{"address": "00000000000000000000000000000c09", "name": "Broken", "kind": "Audio", "file": "sounds/broken.wav"}},
            {{"address": "bad", "name": "Odd", "kind": "Sprite", "file": "atlas0.png"}}
        ],
        "atlases": [{{"file": "atlas0.png", "sprites": [
            {{"name": "Shop/Coin", "x": 0, "y": 0, "w": 32, "h": 32, "size": [16, 16]}},
            {{"name": "Shop/Panel", "x": 32, "y": 8, "w": 32, "h": 24, "border": [4, 3, 4, 3], "pivot": [0, 1]}}
        ]}}]
    }})",
                                        kCoinAddress));
    Write("atlas0.png", Png(64, 32));
    Write("texts/coin.txt", "A coin");
    Write("tables/Reward.csv", "id,count\n1,5\n");
    Write("materials/Glow.json",
          R"({"shader": "UI/Additive", "blend": "Additive", "properties": {"_Width": 0.25, "_TintColor": "#ff000080",
              "_Offset": [1, 2, 3, 4], "_Mask": "BG/reef.png"}})");
    Write("sounds/pop.wav", Wav(0.5f));
    Write("sounds/broken.wav", "RIFF, but no sound");
    Write("pictures/BG/reef.png", Png(8, 4));
}

void TestPack::Write(std::string_view file, std::string_view bytes) const {
    Files::Replace(directory.Path() / file, bytes);
}

std::string TestPack::Png(int width, int height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    Put32(header, width, true);
    Put32(header, height, true);
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    PutChunk(png, "IHDR", header);

    // Each row is a filter byte and RGBA pixels, stored without compression in one block.
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += '\0';
        for (int x = 0; x < width; ++x) {
            rows += std::string("\x40\x80\xc0\xff", 4);
        }
    }
    std::string zlib = "\x78\x01";
    zlib += '\x01';
    // A stored block gives its length in 16 bits, followed by the complement, so the rows may
    // total at most 65535 bytes. A 64 x 32 image needs 32 * (1 + 64 * 4) = 8224.
    Put16(zlib, static_cast<std::uint16_t>(rows.size()));
    Put16(zlib, static_cast<std::uint16_t>(~rows.size()));
    zlib += rows;
    // Adler-32 over the uncompressed rows, which ends the zlib stream with b in the high half.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char each : rows) {
        a = (a + static_cast<std::uint8_t>(each)) % 65521;
        b = (b + a) % 65521;
    }
    Put32(zlib, b << 16 | a, true);
    PutChunk(png, "IDAT", zlib);
    PutChunk(png, "IEND", "");
    return png;
}

std::string TestPack::Wav(float seconds, int rate) {
    const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::string wav = "RIFF";
    // The size leaves out the first 8 of the 44 header bytes, hence 36. Half a second at 22050 Hz
    // is 11025 samples, or 22050 data bytes, so this writes 22086.
    Put32(wav, 36 + samples * 2, false);
    wav += "WAVEfmt ";
    Put32(wav, 16, false);
    Put16(wav, 1);
    Put16(wav, 1);
    Put32(wav, rate, false);
    Put32(wav, rate * 2, false);
    Put16(wav, 2);
    Put16(wav, 16);
    wav += "data";
    Put32(wav, samples * 2, false);
    wav += std::string(samples * 2, '\0');
    return wav;
}

} // namespace Velmora
