/*
 * Checks file helpers against real folders on disk: reading and writing, copying and emptying
 * folders, joining paths, and finding fonts by name. The file tests work inside a temporary
 * directory object that stays in scope until the test ends. Missing input mostly yields an empty
 * or null result instead of an exception.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/PerRun.h"
#include "support/engine/LogCapture.h"
#include "utils/scene/ToolFile.h"

namespace Velmora {
namespace {

TEST(ToolFile, ReadsCreateWhatIsMissingAndWritesReplaceWhole) {
    const Files::TemporaryDirectory folder;
    const auto deep = folder.Path() / "a" / "b" / "save.bin";
    // Reading a missing file gives empty text and creates its parent folders, but not the file.
    // ReadText below also creates the file.
    EXPECT_EQ(ToolFile::ReadFile(deep), "");
    EXPECT_TRUE(std::filesystem::is_directory(deep.parent_path()));
    EXPECT_FALSE(std::filesystem::exists(deep));

    ToolFile::WriteFile(deep, "first");
    // Shorter than the first text, so a write that did not truncate would leave "2ndst".
    ToolFile::WriteFile(deep, "2nd");
    EXPECT_EQ(ToolFile::ReadFile(deep), "2nd");

    const auto lines = folder.Path() / "lines.txt";
    EXPECT_EQ(ToolFile::ReadText(lines), "");
    EXPECT_TRUE(std::filesystem::exists(lines));
    ToolFile::WriteTextAllLine(lines, {"one", "two"}, false);
    // With true the text is appended. It lands on a line of its own, so the write before it must
    // have ended its last line.
    ToolFile::WriteText(lines, "three\r\n", true);
    EXPECT_THAT(ToolFile::ReadTextAllLine(lines), testing::ElementsAre("one", "two", "three"));
}

TEST(ToolFile, FoldersCopyAndEmptyAndPathsJoinOnce) {
    const Files::TemporaryDirectory folder;
    const auto source = folder.Path() / "source";
    ToolFile::WriteFile(source / "top.txt", "top");
    ToolFile::WriteFile(source / "inner" / "deep.txt", "deep");
    const auto copy = folder.Path() / "copy";
    // Already present in the target, so it shows the last argument of CopyDirectory: false keeps
    // it, true replaces it.
    ToolFile::WriteFile(copy / "top.txt", "kept");

    EXPECT_TRUE(ToolFile::CopyDirectory(source, copy, false));
    EXPECT_EQ(ToolFile::ReadFile(copy / "top.txt"), "kept");
    EXPECT_EQ(ToolFile::ReadFile(copy / "inner" / "deep.txt"), "deep");
    EXPECT_TRUE(ToolFile::CopyDirectory(source, copy, true));
    EXPECT_EQ(ToolFile::ReadFile(copy / "top.txt"), "top");
    // A missing source folder still counts as success.
    EXPECT_TRUE(ToolFile::CopyDirectory(folder.Path() / "nowhere", copy, true));

    ToolFile::DeleteAllFileName(copy);
    EXPECT_TRUE(std::filesystem::is_directory(copy));
    EXPECT_TRUE(std::filesystem::is_empty(copy));

    EXPECT_EQ(ToolFile::CombinePath("data/", "/save.bin"), "data/save.bin");
    EXPECT_EQ(ToolFile::CombinePath("data\\\\", "save.bin"), "data/save.bin");
}

TEST(ToolFile, AFontIsFoundByNameAndAMissingOneIsLogged) {
    LogCapture log;
    EXPECT_NE(ToolFile::loadFont("Quicksand Bold"), nullptr);
    // One extra letter is enough to miss: names are not matched approximately.
    EXPECT_EQ(ToolFile::loadFont("Quicksandd Bold"), nullptr);
    EXPECT_TRUE(log.Contains("error in loadFont file: Quicksandd Bold"));
    // Ending the run closes the font list, freeing what the system's font library keeps in a form that the leak
    // checker cannot follow.
    EndRun();
}

} // namespace
} // namespace Velmora
