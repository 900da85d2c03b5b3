/*
 * Checks that stored data survives failed writes, unreadable content and interrupted runs. Each
 * test works in a temporary directory and provokes a real failure there: a size limit, a folder
 * where a file should go, or leftovers laid out by hand as a killed run would leave them. Higher
 * layers, the key-value store, preferences and settings, are then tested on top of the same file
 * functions. Errors are counted as well as results, because a failure that lasts should be logged
 * once and not at every attempt.
 */
#include <unistd.h>

#include <filesystem>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Preferences.h"
#include "support/engine/EngineTest.h"
#include "support/engine/FileSizeLimit.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Sorted because a directory is listed in no particular order, while the tests compare exact
// sequences. Subfolders are not entered.
std::vector<std::string> FileNames(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FilesTest, ReplaceLeavesTheOldBytesOrTheNewOnes) {
    const Files::TemporaryDirectory directory;
    const fs::path file = directory.Path() / "deep/folder/save.json";
    EXPECT_EQ(Files::Read(file), std::nullopt);

    // The parent folders do not exist yet, so the first write has to create them.
    Files::Replace(file, "old");
    Files::Replace(file, "newer");
    EXPECT_EQ(Files::Read(file), "newer");

    {
        // Makes the 5000 byte write fail after it has begun. The limit is confined to these braces
        // so that the checks below run without it.
        const FileSizeLimit limit(1000);
        EXPECT_THROW(Files::Replace(file, std::string(5000, 'x')), std::system_error);
    }
    EXPECT_EQ(Files::Read(file), "newer");
    // The failed attempt must also take its temporary file with it.
    EXPECT_THAT(FileNames(file.parent_path()), ElementsAre("save.json"));
}

TEST(FilesTest, TryReplaceLogsAFailingFileOnceUntilItIsWrittenAgain) {
    const LogCapture log;
    const Files::TemporaryDirectory directory;
    const fs::path file = directory.Path() / "save.json";
    // A folder in the way of the file makes every rename fail, also for root.
    fs::create_directories(file / "in-the-way");

    EXPECT_FALSE(Files::TryReplace(file, "a"));
    // The same file failing again adds no second error.
    EXPECT_FALSE(Files::TryReplace(file, "b"));
    EXPECT_THAT(log.errors, SizeIs(1));

    fs::remove_all(file);
    // A successful write ends the silence for this file, so the next failure is logged anew and
    // the total becomes 2.
    EXPECT_TRUE(Files::TryReplace(file, "c"));
    fs::remove(file);
    fs::create_directories(file / "in-the-way");
    EXPECT_FALSE(Files::TryReplace(file, "d"));
    EXPECT_THAT(log.errors, SizeIs(2));
}

TEST(FilesTest, KeepAsideNumbersTheFilesItKeeps) {
    const LogCapture log;
    const Files::TemporaryDirectory directory;
    const fs::path file = directory.Path() / "store.json";
    for (const char* bytes : {"first", "second"}) {
        Files::Replace(file, bytes);
        // The file is moved and not copied, which is why no store.json is left in the listing. The
        // second one is numbered rather than put over the first.
        Files::KeepAside(file);
    }
    Files::KeepAside(directory.Path() / "missing.json");

    EXPECT_THAT(FileNames(directory.Path()), ElementsAre("store.json.unreadable", "store.json.unreadable.2"));
    EXPECT_EQ(Files::Read(directory.Path() / "store.json.unreadable"), "first");
    EXPECT_THAT(log.errors, SizeIs(1));
}

TEST(FilesTest, AnUnreadableStoreIsKeptAsideAndTheStoreStartsEmpty) {
    const LogCapture log;
    const Files::TemporaryDirectory directory;
    const fs::path file = directory.Path() / "store.json";
    // Three ways to be unreadable: a missing closing brace, an array at the top, and a value that
    // is not a string. Each time the old bytes are kept under a new number and Set begins a fresh
    // file.
    for (const char* bytes : {"{\"a\": \"1\"", "[\"a\"]", "{\"a\": 1}"}) {
        Files::Replace(file, bytes);
        KeyValueStore store(file);
        EXPECT_EQ(store.Find("a"), std::nullopt) << bytes;
        store.Set("a", "2");
    }
    EXPECT_EQ(KeyValueStore(file).Find("a"), "2");
    EXPECT_THAT(FileNames(directory.Path()), ElementsAre("store.json", "store.json.unreadable",
                                                         "store.json.unreadable.2", "store.json.unreadable.3"));
}

TEST_F(EngineTest, AnUnwritableDataDirectoryIsReportedOnceAndTheRunGoesOn) {
    const Files::TemporaryDirectory directory;
    // Beneath a plain file no folder can be made, whoever runs the test.
    Files::Replace(directory.Path() / "file", "");
    // The refusal is reported here, and it accounts for the single error expected at the end; the
    // saves, the flush and the frames that follow add none.
    EXPECT_FALSE(Files::SetDataDirectory(directory.Path() / "file/velmora"));

    Preferences::SetInt("volume", 7);
    Preferences::SetString("name", "Ada");
    KeyValueStore::Default().Set("progress", "3");
    Preferences::Save();
    KeyValueStore::Default().Flush();
    RunFrames(3);

    // With nowhere to write, values still last for the run, held in memory.
    EXPECT_EQ(Preferences::GetInt("volume"), 7);
    EXPECT_EQ(Preferences::DeviceId(), Preferences::DeviceId());
    EXPECT_EQ(KeyValueStore::Default().Find("progress"), "3");
    ASSERT_THAT(log.errors, SizeIs(1));
    EXPECT_THAT(log.errors[0], testing::HasSubstr("cannot be written"));
}

TEST(FilesTest, PreferencesAndTheDeviceIdLastAsLongAsTheDataDirectory) {
    const Files::TemporaryDirectory directory;
    std::string deviceId;
    for (int run = 0; run < 2; ++run) {
        // Each round has its own engine, which is gone before the next begins. Save is never
        // called, so the first round's values must have reached the disk by the time its engine
        // ends.
        const Engine engine(1);
        ASSERT_TRUE(Files::SetDataDirectory(directory.Path()));
        if (run == 0) {
            deviceId = Preferences::DeviceId();
            Preferences::SetInt("volume", 7);
            Preferences::SetString("volumeText", "loud");
            Preferences::SetString("gone", "x");
            Preferences::DeleteKey("gone");
        } else {
            EXPECT_EQ(Preferences::DeviceId(), deviceId);
            EXPECT_EQ(Preferences::GetInt("volume"), 7);
            // The key exists but holds text, so an integer read gives the caller's fallback, while
            // reading it as a string still works.
            EXPECT_EQ(Preferences::GetInt("volumeText", -1), -1);
            EXPECT_EQ(Preferences::GetString("volumeText"), "loud");
            EXPECT_FALSE(Preferences::HasKey("gone"));
            EXPECT_EQ(Preferences::GetString("gone", "fallback"), "fallback");
        }
    }
    EXPECT_THAT(deviceId, testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST(SettingsTest, TheFileBesideTheProgramCanBeOverlaid) {
    const LogCapture log;
    const Files::TemporaryDirectory directory;
    EXPECT_EQ(Settings::Text("daytimePort"), "13");
    EXPECT_EQ(Settings::Text("serverUrl"), "");
    EXPECT_EQ(Settings::Text("noSuchSetting"), "");
    EXPECT_THAT(Settings::List("daytimeServers"), IsEmpty());

    Files::Replace(directory.Path() / "more.json",
                   R"({"serverUrl": "https://example.test", "daytimeServers": ["a", 2]})");
    // Only the settings named in the file change; saveMarker below keeps its earlier value. The
    // number 2 in the list is read as the text "2".
    EXPECT_TRUE(Settings::Overlay(directory.Path() / "more.json"));
    EXPECT_EQ(Settings::Text("serverUrl"), "https://example.test");
    EXPECT_THAT(Settings::List("daytimeServers"), ElementsAre("a", "2"));
    EXPECT_EQ(Settings::Text("saveMarker"), "VLMRSAVE");

    Files::Replace(directory.Path() / "bad.json", R"(["serverUrl"])");
    for (const char* bad : {"bad.json", "missing.json"}) {
        // An array at the top and a file that does not exist are both refused with one error each,
        // and what was overlaid before stays in force.
        EXPECT_FALSE(Settings::Overlay(directory.Path() / bad));
    }
    EXPECT_THAT(log.errors, SizeIs(2));
    EXPECT_EQ(Settings::Text("serverUrl"), "https://example.test");
}

// A run killed in the middle of a write leaves its temporary file; the next holder of the lock clears it away and
// nothing else.
TEST(FilesTest, TheLockNamesItsHolderAndClearsTheTemporariesOfAnInterruptedWrite) {
    const Files::TemporaryDirectory directory;
    ASSERT_TRUE(Files::SetDataDirectory(directory.Path()));
    // Only the first name has the full form of a temporary: a target name, two numbers joined by a
    // dash, and .tmp at the very end. "notes.tmp" lacks the numbers and "v1.2-3.tmp.old" goes on
    // after .tmp, so both must survive.
    for (const char* name : {"PlayerProfileSave.6428-93.tmp", "PlayerProfileSave", "notes.tmp", "v1.2-3.tmp.old"}) {
        Files::Replace(directory.Path() / name, "x");
    }
    std::string holder;
    EXPECT_TRUE(Files::LockDataDirectory(holder));
    EXPECT_THAT(FileNames(directory.Path()),
                ElementsAre("PlayerProfileSave", "notes.tmp", "v1.2-3.tmp.old", "velmora.lock"));
    EXPECT_EQ(Files::Read(directory.Path() / "velmora.lock"), fmt::format("{}\n", ::getpid()));
    EXPECT_TRUE(Files::LockDataDirectory(holder)) << "the holder may ask again";
}

// Files replaced together land together. A run killed after the journal was put in place has its renames finished
// by the next holder of the lock; the temporaries of a change that never reached its journal are dropped.
TEST(FilesTest, FilesReplacedTogetherLandTogetherAcrossAStop) {
    const Files::TemporaryDirectory directory;
    const fs::path& folder = directory.Path();
    ASSERT_TRUE(Files::SetDataDirectory(folder));
    // The result holds one flag for each file, in the order given.
    EXPECT_THAT(Files::TryReplaceTogether({{folder / "Coins", "9"}, {folder / "Fish", "1"}}), ElementsAre(true, true));
    EXPECT_THAT(FileNames(folder), ElementsAre("Coins", "Fish")) << "no journal is left behind";

    // Lays out the state of a run stopped midway: the new bytes of Coins and Fish wait in
    // temporaries, while Shells has a temporary that no journal line mentions.
    for (const auto& [name, bytes] : {std::pair("Coins.71-4.tmp", "7"), std::pair("Fish.71-5.tmp", "2"),
                                      std::pair("Shells.71-9.tmp", "5"), std::pair("Shells", "0")}) {
        Files::Replace(folder / name, bytes);
    }
    // Each line pairs a temporary with its target, separated by a tab. Gone has no temporary on
    // disk, as if its rename were already done, and the last line points outside the folder;
    // neither may keep Coins and Fish from being finished.
    Files::Replace(folder / std::string(Files::kReplaceJournal),
                   "Coins.71-4.tmp\tCoins\nFish.71-5.tmp\tFish\nGone.71-6.tmp\tGone\n../Coins.71-4.tmp\t../Coins\n");
    std::string holder;
    EXPECT_TRUE(Files::LockDataDirectory(holder));
    // The journal is gone too once its renames are carried out, so they are not repeated at the
    // next lock.
    EXPECT_THAT(FileNames(folder), ElementsAre("Coins", "Fish", "Shells", "velmora.lock"));
    EXPECT_EQ(Files::Read(folder / "Coins"), "7");
    EXPECT_EQ(Files::Read(folder / "Fish"), "2");
    EXPECT_EQ(Files::Read(folder / "Shells"), "0") << "a temporary the journal does not name is no part of the change";
}

} // namespace
} // namespace Velmora
