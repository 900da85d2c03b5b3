/*
 * Feeds small CSV texts to the reader and checks cells, trimming, quoting and the line each row
 * began on.
 */
#include "engine/core/Csv.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using testing::ElementsAre;

TEST(CsvTest, ReadsQuotedTrimmedAndMultiLineCellsWithTheirLines) {
    const CsvText csv = ReadCsv("Key, Value\n\n a , \"b, c\"\r\nd,\"two\nlines \"\"q\"\"\"\ne,\n");
    ASSERT_EQ(csv.rows.size(), 4u);
    EXPECT_THAT(csv.rows[0].cells, ElementsAre("Key", "Value"));
    EXPECT_THAT(csv.rows[1].cells, ElementsAre("a", "b, c"));
    EXPECT_EQ(csv.rows[1].line, 3);
    EXPECT_THAT(csv.rows[2].cells, ElementsAre("d", "two\nlines \"q\""));
    EXPECT_EQ(csv.rows[3].line, 6);
    EXPECT_THAT(csv.rows[3].cells, ElementsAre("e", ""));
    // Zero means that every quote was closed; otherwise it is the line where the open quote
    // stands.
    EXPECT_EQ(csv.unclosedQuoteLine, 0);

    EXPECT_EQ(ReadCsv("a,b\n1,\"open\n").unclosedQuoteLine, 2);
    EXPECT_TRUE(ReadCsv("").rows.empty());
}

} // namespace
} // namespace Velmora
