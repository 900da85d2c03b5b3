/*
 * Covers the copying of plain records to and from bytes through a shared cached buffer, and MD5
 * digests of files. The buffer outlives single calls, so its test frees it before and after.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Files.h"
#include "utils/MD5.h"
#include "utils/ToolMarshal.h"

namespace Velmora {
namespace {

// Nine bytes of fields, but alignment usually pads the record, so sizes are compared with
// sizeof(Packed) and never with a fixed number.
struct Packed {
    std::int32_t id;
    float weight;
    std::uint8_t flags;
};

TEST(ToolMarshal, TheBufferGrowsInBlocksAndRangesAreChecked) {
    ToolMarshal::FreeCachedHGlobal();
    ToolMarshal::EnsureCachedHGlobalSize(1);
    EXPECT_EQ(ToolMarshal::CachedHGlobalSize(), 4096);
    // 4096 still fits the first block exactly; one byte more rounds up to two blocks, 8192.
    ToolMarshal::EnsureCachedHGlobalSize(4096);
    EXPECT_EQ(ToolMarshal::CachedHGlobalSize(), 4096);
    ToolMarshal::EnsureCachedHGlobalSize(4097);
    EXPECT_EQ(ToolMarshal::CachedHGlobalSize(), 8192);
    EXPECT_THROW(ToolMarshal::EnsureCachedHGlobalSize(-1), std::invalid_argument);

    const Packed record{42, 1.5f, 7};
    const std::vector<std::uint8_t> bytes = ToolMarshal::StructureToBytes(record);
    EXPECT_EQ(bytes.size(), sizeof(Packed));
    const Packed back = ToolMarshal::BytesToStructure<Packed>(bytes);
    EXPECT_EQ(back.id, 42);
    EXPECT_EQ(back.weight, 1.5f);
    EXPECT_EQ(back.flags, 7);

    std::vector<std::uint8_t> shortResult(4);
    try {
        ToolMarshal::StructureToBytes(record, sizeof(Packed), shortResult, 0);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Result length is not enough.");
    }
    EXPECT_THROW(ToolMarshal::BytesToStructure<Packed>(bytes, -1), std::invalid_argument);
    // Starting at offset 1 leaves one byte less than the record needs.
    EXPECT_THROW(ToolMarshal::BytesToStructure<Packed>(bytes, 1), std::invalid_argument);
    ToolMarshal::FreeCachedHGlobal();
    EXPECT_EQ(ToolMarshal::CachedHGlobalSize(), 0);
}

TEST(MD5, DigestsAFileOrSaysItIsMissing) {
    const Files::TemporaryDirectory scratch;
    const std::filesystem::path path = scratch.Path() / "md5-test.txt";
    std::ofstream(path, std::ios::binary) << "abc";
    // The well-known MD5 digest of the three bytes "abc"; binary mode keeps the file to exactly
    // those bytes.
    EXPECT_EQ(MD5::GetMD5HashFromFile(path), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5::GetMD5ByMD5CryptoService(path), "900150983cd24fb0d6963f7d28e17f72");
    std::filesystem::remove(path);
    // The two functions report a missing file differently: this one returns an empty optional, the
    // other throws with a fixed prefix.
    EXPECT_EQ(MD5::GetMD5ByMD5CryptoService(path), std::nullopt);
    try {
        MD5::GetMD5HashFromFile(path);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("GetMD5HashFromFile() fail,error:"));
    }
}

} // namespace
} // namespace Velmora
