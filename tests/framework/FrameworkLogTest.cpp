/*
 * Checks the two logging front ends, the printed form of type names, text formatting and the list
 * of loaded modules. VelmoraLog needs a helper to write anything, while FrameworkLog also looks at
 * the debug flag in BuildSettings, so the first test moves through those states in order.
 */
#include <gmock/gmock.h>

#include "engine/scene/Engine.h"
#include "framework/BuildSettings.h"
#include "framework/VelmoraLog.h"
#include "support/engine/LogCapture.h"

namespace Velmora {
namespace {

TEST(FrameworkLog, SilentWithoutAHelperOrInARelease) {
    Engine engine(1);
    LogCapture log;
    // With no helper installed even Fatal does nothing; it throws only once there is a helper.
    VelmoraLog::Fatal("no helper, no throw {0}", 1);
    VelmoraLog::SetLogHelper(std::make_unique<DefaultLogHelper>());
    BuildSettings::SetInstance(BuildSettings{});
    FrameworkLog::Error("released {0}", 1);
    // A release silences Fatal as well, so code after such a call keeps running there.
    FrameworkLog::Fatal("released");
    EXPECT_TRUE(log.lines.empty());

    BuildSettings debug;
    debug.isDebug = true;
    BuildSettings::SetInstance(debug);
    // Writes nothing even with the debug flag on, whereas the same level on VelmoraLog comes out
    // wrapped in a grey colour tag.
    FrameworkLog::Debug("never");
    VelmoraLog::Debug("grey {0}", "text");
    FrameworkLog::Warning("warned {0}/{1}", 1, 2);
    EXPECT_THAT(log.lines, testing::ElementsAre("<color=#888888>grey text</color>", "warned 1/2"));
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_THROW(FrameworkLog::Fatal("broken {0}", "set-up"), VelmoraException);
}

TEST(TypeNamePair, PrintsTheTypeAndTheName) {
    const TypeNamePair plain(typeid(BuildSettings));
    // An empty name equals no name, and neither adds a trailing dot to the text.
    EXPECT_EQ(plain, TypeNamePair(typeid(BuildSettings), ""));
    EXPECT_EQ(plain.ToString(), "Velmora.BuildSettings");
    EXPECT_EQ(TypeNamePair(typeid(BuildSettings), "x").ToString(), "Velmora.BuildSettings.x");
    EXPECT_FALSE(plain == TypeNamePair(typeid(BuildSettings), "x"));
    // An unknown type gives null, but an empty name is an error by the caller and throws.
    EXPECT_EQ(Utility::Assembly::GetType("Velmora.NoSuchThing"), nullptr);
    EXPECT_THROW(Utility::Assembly::GetType(""), VelmoraException);
    EXPECT_NE(Utility::Assembly::GetType("VelmoraEngine.DefaultLogHelper"), nullptr);
}

// The thread's buffer is reused: a long text, then a broken format, leave nothing behind in the next answer.
TEST(UtilityText, FormatsIntoTheThreadsBufferAndAnswersANewText) {
    // Three times the initial capacity forces the buffer to grow.
    const std::string longText(3 * Utility::Text::StringBuilderCapacity, 'x');
    EXPECT_EQ(Utility::Text::Format("{0}!", longText).size(), longText.size() + 1);
    EXPECT_THROW(Utility::Text::Format("half {0} {1", 1), VelmoraException);
    const std::string first = Utility::Text::Format("{0}-{1}", "a", 2);
    EXPECT_EQ(Utility::Text::Format("{1}{0}", "b", 3), "3b");
    // The result is a string of its own, so the later call that reuses the buffer must not change
    // it.
    EXPECT_EQ(first, "a-2");
    EXPECT_GE(Utility::Text::CachedStringBuilder().capacity(), Utility::Text::StringBuilderCapacity);
}

TEST(UtilityAssembly, ListsTheProgramFirstThenItsLibraries) {
    const std::vector<std::string>& modules = Utility::Assembly::GetAssemblies();
    ASSERT_GE(modules.size(), 2u);
    // Depends on the name of the test program, which has to end in _tests.
    EXPECT_THAT(modules.front(), testing::EndsWith("_tests"));
    EXPECT_THAT(modules, testing::Contains(testing::HasSubstr("libc.so")));
    // Comparing addresses shows that the list is built once and then shared.
    EXPECT_EQ(&Utility::Assembly::GetAssemblies(), &modules);
}

} // namespace
} // namespace Velmora
