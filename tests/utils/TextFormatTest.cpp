/*
 * Checks turning values into text at three levels: placeholders filled by FormatText, single
 * numbers rendered by FormatNumber, and the shortened counts of GameUtils. Successful cases
 * compare the whole output string, so rounding, grouping and spacing are pinned to the character.
 * Malformed patterns must throw FormatError.
 */
#include <gmock/gmock.h>

#include "utils/GameUtils.h"
#include "utils/TextFormat.h"

namespace Velmora {
namespace {

TEST(TextFormat, ItemsTakeIndexAlignmentAndFormat) {
    EXPECT_EQ(FormatText("{0}/{1}", 5, 10), "5/10");
    EXPECT_EQ(FormatText("{1}-{0}-{1}", "a", "b"), "b-a-b");
    // Doubled braces are literal: the outer pairs give one brace each and {0} between them gives
    // 7.
    EXPECT_EQ(FormatText("{{{0}}}", 7), "{7}");
    // A positive width pads on the left and a negative one on the right, both to four characters
    // here.
    EXPECT_EQ(FormatText("[{0,4}|{0,-4}]", 42), "[  42|42  ]");
    EXPECT_EQ(FormatText("{0} {1}", true, false), "True False");
    EXPECT_EQ(FormatText("{0}", 0.1f), "0.1");
    EXPECT_EQ(FormatText("{0}", 2.5), "2.5");
    EXPECT_EQ(FormatText("{0} {1}", 1e20, 1e-5), "1E+20 1E-05");
    EXPECT_EQ(FormatText("{0:N0} coins", 1234567), "1,234,567 coins");
    EXPECT_THROW(FormatText("{1}", 1), FormatError);
    EXPECT_THROW(FormatText("{0", 1), FormatError);
    EXPECT_THROW(FormatText("a}b"), FormatError);
    EXPECT_THROW(FormatText("{x}", 1), FormatError);
}

TEST(TextFormat, StandardAndCustomNumberFormats) {
    struct Case {
        double number;
        const char* format;
        const char* text;
    };
    // Ties round away from zero: 2.5 with F0 gives 3, and 0.125 with F2 gives 0.13. The double
    // nearest to 1.005 lies slightly below it, so reaching 1.01 needs rounding on the decimal
    // digits, not on the binary value. In "#,##0,K" the trailing comma divides by 1000.
    const Case cases[] = {
        {1234.5, "N", "1,234.50"},
        {1234.5, "N0", "1,235"},
        {-1234.567, "N1", "-1,234.6"},
        {0.125, "F2", "0.13"},
        {2.5, "F0", "3"},
        {0.5, "P0", "50 %"},
        {1234.5, "E2", "1.23E+003"},
        {1234.5, "#,#.##", "1,234.5"},
        {0.5, "#,#.##", ".5"},
        {1000, "#,#.##", "1,000"},
        {0, "#,#.##;-#,#.##;0", "0"},
        {-2.5, "#,#.##;-#,#.##;0", "-2.5"},
        {-2.5, "0.00", "-2.50"},
        {5, "00.#", "05"},
        {1.005, "0.00", "1.01"},
        {1234567, "#,##0,K", "1,235K"},
        {0.256, "0.0%", "25.6%"},
        {3, "'#'0", "#3"},
        {1234567.891, "#,#", "1,234,568"},
        {1234.5678, "0.##", "1234.57"},
        {123, "0-00", "1-23"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(FormatNumber(each.number, each.format), each.text) << each.number << " " << each.format;
    }
    EXPECT_EQ(FormatNumber(std::int64_t{42}, "D5"), "00042");
    EXPECT_EQ(FormatNumber(std::int64_t{-42}, "D3"), "-042");
    EXPECT_EQ(FormatNumber(std::int64_t{255}, "X4"), "00FF");
    // This is 2^53 + 1, which a double cannot hold, so integers must be formatted without passing
    // through one.
    EXPECT_EQ(FormatNumber(std::int64_t{9007199254740993}, "N0"), "9,007,199,254,740,993");
    EXPECT_THROW(FormatNumber(1.5, "D2"), FormatError);
    EXPECT_THROW(FormatNumber(1.5, "Q"), FormatError);
}

TEST(GameUtils, CountsAreAbbreviatedAndCut) {
    struct Case {
        double count;
        const char* text;
    };
    // Extra digits are cut, not rounded: 999999 gives 999.99K and not 1000K.
    const Case cases[] = {
        {999, "999"},       {1000, "1K"}, {1160, "1.16K"}, {1500, "1.5K"}, {999999, "999.99K"},
        {1234567, "1.23M"}, {1e9, "1B"},  {1e15, "1Q"},    {0, "0"},       {-2500, "-2.5K"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(GameUtils::GetAbbreviationFormat(each.count), each.text) << each.count;
    }
    // With the last argument true the trailing zero stays, where 1500 gave 1.5K above.
    EXPECT_EQ(GameUtils::GetAbbreviationFormat(1500, 2, true), "1.50K");
    EXPECT_EQ(GameUtils::GetCommaFormat(1234.9), "1,234");
    EXPECT_EQ(GameUtils::GetCommaOrSimplify(999999, 7), "999,999");
    EXPECT_EQ(GameUtils::GetCommaOrSimplify(1000000, 7), "1M");
}

} // namespace
} // namespace Velmora
