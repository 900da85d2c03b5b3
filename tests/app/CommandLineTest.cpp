/*
 * Checks the command-line parser from both sides: one full set of options must land in the right
 * fields, and each bad argument list must be refused with a message that names the offending word.
 * Parse reports through its return value and fills the line and the error text passed to it.
 */
#include "app/CommandLine.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using testing::HasSubstr;

TEST(CommandLineTest, ReadsEveryOptionTheGameKnows) {
    CommandLine line;
    std::string error;
    ASSERT_TRUE(CommandLine::Parse(
        {"--data-dir", "saves", "--size", "1536x2048", "--settings", "local.json", "--from-notification"}, line, error))
        << error;
    EXPECT_EQ(line.dataDirectory, "saves");
    EXPECT_EQ(line.settings, "local.json");
    EXPECT_EQ(line.host.size, Vec2Int(1536, 2048));
    EXPECT_TRUE(line.fromNotification);
    EXPECT_FALSE(line.help);

    CommandLine asked;
    ASSERT_TRUE(CommandLine::Parse({"--data-dir", "x", "-h"}, asked, error));
    EXPECT_TRUE(asked.help);
    EXPECT_THAT(CommandLineHelp("velmora"), HasSubstr("--data-dir DIR"));
}

TEST(CommandLineTest, RefusesWhatItDoesNotKnowWithASentence) {
    // An option given an empty value counts as having none, and a misspelt option is caught even
    // after a valid pair.
    const struct {
        std::vector<std::string> arguments;
        const char* said;
    } cases[] = {
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"--data-dir", "x", "--datadir", "y"}, "unknown option \"--datadir\""},
        {{"saves"}, "unexpected argument \"saves\""},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--settings", ""}, "--settings needs a value"},
        {{"--size", "big"}, "--size"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.said);
        CommandLine line;
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(each.arguments, line, error));
        // A substring match leaves the rest of the sentence free to change.
        EXPECT_THAT(error, HasSubstr(each.said));
    }
}

} // namespace
} // namespace Velmora
