/*
 * Checks text helpers: splitting into typed lists, CSV rows, parsing with a fallback, version
 * order, naming conversions, ids, and packing bytes into words. The helpers treat bad input in
 * different ways, and the tests fix which is which: plain splits throw, the parsers return a
 * default, and Uint2Byte returns an empty result. Where a problem is only reported, a LogCapture
 * is read afterwards.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "support/engine/LogCapture.h"
#include "utils/ToolString.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

TEST(ToolString, SplitsDropEmptyPiecesAndRefuseBadOnes) {
    EXPECT_THAT(ToolString::SplitStringToIntList("1,,2", ","), ElementsAre(1, 2));
    EXPECT_THAT(ToolString::SplitStringToStringList("a::b::::c", "::"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(ToolString::SplitStringToFloatList("0.5;-2", ";"), ElementsAre(0.5f, -2.0f));
    EXPECT_THAT(ToolString::SplitStringToBoolList("TRUE,false", ","), ElementsAre(true, false));
    // One bad piece refuses the whole list instead of being skipped like an empty piece.
    EXPECT_THROW(ToolString::SplitStringToIntList("1,x", ","), FormatError);
    EXPECT_THROW(ToolString::SplitStringToBoolList("1", ","), FormatError);

    const std::vector<Vec3> points = ToolString::SplitStringToVector3List("(1|2|3),(4|5)");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], Vec3(1, 2, 3));
    // A missing third component becomes 0.
    EXPECT_EQ(points[1], Vec3(4, 5, 0));

    // The first separator divides the lists and the second their items; the empty parts after "3"
    // add no empty lists.
    const auto lists = ToolString::GetListValueListByKey<int>("1,2;3;;", ";", ",");
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_THAT(lists[0], ElementsAre(1, 2));
    EXPECT_THAT(lists[1], ElementsAre(3));

    LogCapture log;
    // The log entry does not stop the call: both lists are still returned.
    EXPECT_EQ(ToolString::GetListValueListByKey<double>("1;2", ";", ",").size(), 2u);
    EXPECT_TRUE(log.Contains("is support 1;2"));
    EXPECT_TRUE(ToolString::GetListValueListByKey<int>(";;", ";", ",").empty());
    EXPECT_TRUE(log.Contains("At least one must be supported name:;;"));
}

TEST(ToolString, CsvSkipsTheHeaderBlankLinesAndEmptyFields) {
    EXPECT_TRUE(ToolString::GetCsvData("id,name").empty());
    // Line ends may be mixed. The header, the line of spaces and the empty line give no rows, and
    // dropping the empty field in "a,,b" moves "b" to the second position, so columns cannot be
    // relied on when fields are blank.
    const auto rows = ToolString::GetCsvData("id,name\r\n1,a\r\n  \r\n\r\na,,b\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_THAT(rows[0], ElementsAre("1", "a"));
    EXPECT_THAT(rows[1], ElementsAre("a", "b"));
    // The second argument is the number of leading lines to skip; with 0 the header counts as a
    // row.
    EXPECT_EQ(ToolString::GetCsvData("id\n1\n2", 0).size(), 3u);
}

TEST(ToolString, ParsingWithDefaultsNeverThrows) {
    EXPECT_EQ(ToolString::GetInt(" 12 ", 0), 12);
    // Surrounding spaces are accepted, but trailing letters reject the whole text, so the default
    // 7 is returned and not 12.
    EXPECT_EQ(ToolString::GetInt("12a", 7), 7);
    EXPECT_EQ(ToolString::GetFloat("1.5", 0), 1.5f);
    EXPECT_EQ(ToolString::GetDouble("", 2), 2);
    EXPECT_TRUE(ToolString::GetBool(" True ", false));
    EXPECT_FALSE(ToolString::GetBool("yes", false));
    EXPECT_EQ(ToolString::GetDateTime("not a date"), DateTime::Min());
    EXPECT_EQ(ToolString::GetDateTime("2026-03-01 10:00:00"), *DateTime::FromParts(2026, 3, 1, 10));
}

TEST(ToolString, VersionsGroupsAndNames) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // Parts are compared as numbers, so 1.10 is above 1.9, and the first difference decides, so
    // 1.2.9 is below 1.3. When the shared parts are equal the longer version is higher: "2" comes
    // before "2.0".
    const Case versions[] = {{"2.1", "2.1", 0}, {"2", "2.0", -1}, {"2.0", "2", 1},     {"1.10", "1.9", 1},
                             {"2", "2", 0},     {"3", "2.9", 1},  {"1.2.9", "1.3", -1}};
    for (const Case& each : versions) {
        EXPECT_EQ(ToolString::CompareVersion(each.a, each.b), each.order) << each.a << " " << each.b;
    }

    LogCapture log;
    // The last character, read as a hex digit, selects one of four groups of four values: 3 / 4 +
    // 1 = 1, 7 gives 2, B (11) gives 3 and f (15) gives 4.
    EXPECT_EQ(ToolString::GetGroupIdByClientId("x3"), 1);
    EXPECT_EQ(ToolString::GetGroupIdByClientId("x7"), 2);
    EXPECT_EQ(ToolString::GetGroupIdByClientId("xB"), 3);
    EXPECT_EQ(ToolString::GetGroupIdByClientId("xf"), 4);
    EXPECT_EQ(ToolString::GetGroupIdByClientId(""), 1);
    // Characters that are not hex digits are logged but must still end in a group from 1 to 4.
    for (const char* id : {"-", "_", "z", "!"}) {
        const int group = ToolString::GetGroupIdByClientId(id);
        EXPECT_GE(group, 1) << id;
        EXPECT_LE(group, 4) << id;
    }
    EXPECT_TRUE(log.Contains("error in GetGroupIdByClientId not hex string"));

    EXPECT_EQ(ToolString::ConverCamelStringToUnderLineString("PlayerLevel"), "player_level");
    // An underscore goes between a lower-case letter and a following capital, so a run of capitals
    // stays together, as does "ABCWord" below.
    EXPECT_EQ(ToolString::ConverCamelStringToUnderLineString("myID"), "my_id");
    EXPECT_EQ(ToolString::ConverCamelStringToUnderLineString("ABCWord"), "abcword");
    EXPECT_EQ(ToolString::ConverUnderLineStringToCamelString("player_level"), "playerLevel");
    EXPECT_EQ(ToolString::GetSizeInfo(1024 * 1024), "1024  KB");
    // 102400 bytes are still shown as bytes, so the change to KB comes well above 1024.
    EXPECT_EQ(ToolString::GetSizeInfo(102400), "102400  Bytes");
    EXPECT_EQ(ToolString::GetASCIIStringLower(26), "z");
    // Tabs and line breaks are removed, while the ordinary space stays.
    EXPECT_EQ(ToolString::RemoveSpace("a\tb\nc d\r"), "abc d");
    EXPECT_EQ(ToolString::GetPrettyFormatStringOfList(std::vector<int>{1, 2}), "[1, 2]");
    EXPECT_EQ(ToolString::GetPrettyFormatStringOfList(std::vector<int>{}), "[]");
    EXPECT_EQ(ToolString::GetTextWithSprite("coin"), "<sprite name=\"coin\">");

    const std::string uuid = ToolString::GetUuid();
    // The fixed 4 and the digit from 8 to b are the version and variant marks of a random UUID.
    EXPECT_THAT(uuid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    // Two installations started with the same seed still get ids of their own.
    Random::Seed(7);
    const std::string first = ToolString::GetUuid();
    // Seeding again would repeat the id if it were drawn from Random, so it has to come from
    // another source.
    Random::Seed(7);
    EXPECT_NE(ToolString::GetUuid(), first);
}

TEST(ToolString, WordsRoundTripAndRefuseABadLength) {
    // The lengths cover nothing, part of a word, a full word and one byte more; the last entry has
    // bytes above 0x7F, which must not be sign-extended while packing.
    for (const std::string bytes : {"", "a", "abcd", "abcde", "\xE6\x97\xA5"}) {
        EXPECT_EQ(ToolString::Uint2Byte(ToolString::Byte2Uint(bytes, true), true), bytes);
    }
    std::vector<std::uint32_t> words = ToolString::Byte2Uint("abcde", true);
    // With true the last word holds the byte count. Five bytes fill two data words, which can
    // stand for 5 to 8 bytes: 9 is too long, 4 would need just one word, and the largest value
    // must not overflow the check.
    for (const std::uint32_t bad : {0xFFFFFFFFu, 9u, 4u}) {
        words.back() = bad;
        EXPECT_FALSE(ToolString::Uint2Byte(words, true)) << bad;
    }
    // Even empty text packs to a length word, so a list with no words at all is refused.
    EXPECT_FALSE(ToolString::Uint2Byte({}, true));
}

} // namespace
} // namespace Velmora
