#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Files.h"
#include "support/engine/LogCapture.h"
#include "utils/Debugger.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class TaggedLog : public testing::Test {
protected:
    TaggedLog() {
        Debugger::SetInternalStoragePath(folder.string());
        Debugger::SetLogEnable(Debugger::GetLogEnableTags(), false);
    }
    ~TaggedLog() override {
        Debugger::SetLogEnable(Debugger::GetLogEnableTags(), false);
        Debugger::SetInternalStoragePath("");
    }

    // Each test's own folder: the tests run side by side as separate processes.
    Files::TemporaryDirectory scratch;
    std::filesystem::path folder = scratch.Path();
    LogCapture log;
};

TEST_F(TaggedLog, InformationNeedsItsTagAndLongTextsComeInPieces) {
    Debugger::LogD("silent");
    Debugger::LogDWarning("x");
    Debugger::LogError(LogTag::Ads, std::string(5000, 'e'));
    EXPECT_TRUE(log.lines.size() == 2u);
    EXPECT_EQ(log.warnings.front(), "[default]: x");
    EXPECT_EQ(log.errors.front().size(), 5000u + 7);

    log.Clear();
    Debugger::SetLogEnable(LogTag::All, true);
    EXPECT_EQ(ReadAll(folder / "debug_config.txt"), "all");
    Debugger::LogD("x");
    Debugger::LogDFormat("{0:N0} {1}", 1234, true);
    Debugger::LogDFormat("{1} left alone", 1);
    Debugger::Log("made-up", std::string(1000, 'a'));
    Debugger::Log("made-up", std::string(1000, 'b') + "c");
    EXPECT_THAT(log.lines, ElementsAre("[default]:x", "[default]:1,234 True", "[default]:{1} left alone",
                                       "[made-up]:" + std::string(1000, 'a'), "[made-up]: " + std::string(1000, 'b'),
                                       "[made-up]: c"));

    // Pieces end between characters: a three-byte character across the 1000th byte goes whole into the next piece.
    log.Clear();
    Debugger::Log("made-up", std::string(999, 'd') + "\xE6\x97\xA5" + "e");
    EXPECT_THAT(log.lines, ElementsAre("[made-up]: " + std::string(999, 'd'), "[made-up]: \xE6\x97\xA5"
                                                                              "e"));

    log.Clear();
    Debugger::SetLogEnable(LogTag::All, false);
    Debugger::SetLogEnable(std::vector<std::string>{"bilog", "Ads", "bilog"}, true);
    EXPECT_EQ(ReadAll(folder / "debug_config.txt"), "bilog,Ads");
    Debugger::Log(LogTag::BILog, "on");
    Debugger::Log(LogTag::Ads, "off");
    EXPECT_THAT(log.lines, ElementsAre("[bilog]:on"));

    Debugger::SetLogEnable(Debugger::GetLogEnableTags(), false);
    std::ofstream(folder / "debug_config.txt") << "app,,temp";
    Debugger::Init();
    EXPECT_THAT(Debugger::GetLogEnableTags(), ElementsAre("app", "temp"));
}

// Without a folder of its own the tag file lives in the run's data directory.
TEST_F(TaggedLog, TheTagFileFallsBackToTheDataDirectory) {
    const Files::TemporaryDirectory saves;
    ASSERT_TRUE(Files::SetDataDirectory(saves.Path()));
    Debugger::SetInternalStoragePath("");
    Debugger::SetLogEnable("bilog", true);
    EXPECT_EQ(Debugger::GetInternalStoragePath(), saves.Path().string());
    EXPECT_EQ(ReadAll(saves.Path() / "debug_config.txt"), "bilog");
    Debugger::SetInternalStoragePath(folder.string());
}

// The native log class is the engine's own log: its methods take the line whatever tags are on, and an unknown
// method reaches nothing.
TEST_F(TaggedLog, TheNativeLogClassCallsTheEnginesLog) {
    EXPECT_TRUE(Debugger::LogClassCallStatic("Warning", {"low", "water"}));
    EXPECT_TRUE(Debugger::LogClassCallStatic("Info", {"plain"}));
    EXPECT_FALSE(Debugger::LogClassCallStatic("Verbose", {"lost"}));
    EXPECT_THAT(log.warnings, ElementsAre("low water"));
    EXPECT_THAT(log.lines, ElementsAre("low water", "plain"));
}

} // namespace
} // namespace Velmora
