/*
 * Runs the save manager against real files: a module registers through Init, turns dirty through
 * AddCoins, and a write pass puts its encrypted text in a file of the module's name. Restart
 * stands for a new start of the program, so a module object has to be built and given Init again
 * before its stored record is read. Results are judged by the record in memory, the dirty flag,
 * the decrypted file and the captured log. Many tests damage one module and check that its
 * neighbours are still read and written.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "data/save/SaveLoadMgr.h"
#include "data/save/SaveModleName.h"
#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/core/Settings.h"
#include "engine/io/Preferences.h"
#include "framework/VelmoraException.h"
#include "support/base/SaveFixture.h"
#include "support/engine/FileSizeLimit.h"
#include "utils/Base64.h"
#include "utils/WordCipher.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

SaveLoadMgr& Saves() {
    return SaveLoadMgr::Instance();
}

TEST_F(SaveTest, ModulesAreWrittenUnderTheSaveCipherAndRestoredAtTheNextStart) {
    auto property = std::make_unique<TestSaveCtrl>("PropertySave");
    auto aquarium = std::make_unique<TestSaveCtrl>("Aquarium");
    property->Init(nullptr);
    aquarium->Init(nullptr);
    EXPECT_EQ(property->Record().coins, 0);
    EXPECT_FALSE(property->IsNeedSave());

    property->AddCoins(25);
    Saves().SaveAll();
    EXPECT_FALSE(property->IsNeedSave());
    // The file is read raw and decrypted here, not by the manager, so the key and the exact text
    // on disk are both pinned. Version, levels and flags appear although only coins was touched,
    // because the whole record is written.
    const std::string file = *Files::Read(saves.Path() / "PropertySave");
    EXPECT_EQ(WordCipher(Settings::Text("saveKey")).DecryptWithStringContent(file),
              R"({"Version":1,"coins":25,"levels":[1],"flags":{}})");
    // A clean module is not written at all.
    EXPECT_FALSE(fs::exists(saves.Path() / "Aquarium"));

    Restart();
    property = std::make_unique<TestSaveCtrl>("PropertySave");
    property->Init(nullptr);
    EXPECT_EQ(property->Record().coins, 25);
}

TEST_F(SaveTest, InitWithoutItsListsIsBrokenSetUp) {
    // An empty first list must be refused by an exception at once, not leave a manager that knows
    // no modules.
    EXPECT_THROW(Saves().Init({}, SaveModleName::GetAllPoint()), VelmoraException);
}

// Each of these is logged, the module starts from a new record, the text is kept aside, and the other modules are
// read as usual.
TEST_F(SaveTest, AnUnreadableFileIsKeptAsideAndTouchesNoOtherModule) {
    const std::string cipherKey = Settings::Text("saveKey");
    const WordCipher cipher(cipherKey);
    // The cases break at successive stages of reading: the Base64, the cipher text cut to 12
    // characters, then texts that decrypt well but hold null, unfinished JSON, a list, or an
    // object whose coins is a string.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not Base64", "%%% not base64 %%%"},
        {"cut short", cipher.EncryptWithStringResult(R"({"coins":7,"levels":[1,2,3]})").substr(0, 12)},
        {"null", cipher.EncryptWithStringResult("null")},
        {"not JSON", cipher.EncryptWithStringResult("{\"coins\":")},
        {"not an object", cipher.EncryptWithStringResult("[1,2]")},
        {"wrong type", cipher.EncryptWithStringResult(R"({"coins":"many"})")},
    };
    for (const auto& [name, fileText] : cases) {
        SCOPED_TRACE(name);
        Restart();
        // The healthy neighbour holds 3 coins, a number a new record with its 0 coins could not
        // show, so the check below proves that it was really read.
        StoreText("LevelProgressMainSave", R"({"coins":3})");
        // The text goes to disk as it stands, because each case is either encrypted already or
        // broken on purpose.
        Files::Replace(saves.Path() / "PropertySave", fileText);
        log.Clear();

        auto level = std::make_unique<TestSaveCtrl>("LevelProgressMainSave");
        auto property = std::make_unique<TestSaveCtrl>("PropertySave");
        level->Init(nullptr);
        property->Init(nullptr);
        EXPECT_EQ(level->Record().coins, 3);
        EXPECT_EQ(property->Record().coins, 0);
        EXPECT_EQ(property->Record().levels, std::vector<int>{1});
        EXPECT_THAT(log.errors, Contains(HasSubstr("PropertySave")));
        // The copy set aside must match byte for byte, and the original name must be free again
        // for the new record.
        EXPECT_EQ(Files::Read(saves.Path() / "PropertySave.unreadable"), fileText);
        EXPECT_FALSE(fs::exists(saves.Path() / "PropertySave"));
        // Removed so that the next round cannot pass on a copy left over from this one.
        fs::remove(saves.Path() / "PropertySave.unreadable");
    }
}

TEST_F(SaveTest, MissingAndNullMembersTakeTheirDefaults) {
    // A null levels must give the default list of one entry, not an empty list, and an unknown
    // member is passed over without an error.
    StoreText("PropertySave", R"({"coins":9,"levels":null,"flags":null,"unknown":[1]})");
    TestSaveCtrl property("PropertySave");
    property.Init(nullptr);
    EXPECT_EQ(property.Record().coins, 9);
    EXPECT_EQ(property.Record().levels, std::vector<int>{1});
    EXPECT_TRUE(property.Record().flags.empty());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SaveTest, EmptyRecordTextsAndFilesCountAsAbsent) {
    // A file of zero length is treated like no file: unlike an unreadable one, it is neither
    // logged nor set aside.
    Files::Replace(saves.Path() / "PropertySave", "");
    TestSaveCtrl property("PropertySave");
    property.Init(nullptr);
    EXPECT_EQ(property.Record().coins, 0);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_FALSE(fs::exists(saves.Path() / "PropertySave.unreadable"));
}

TEST_F(SaveTest, AFailedWriteIsLoggedAndKeepsTheModuleDirtyWhileTheRestAreWritten) {
    TestSaveCtrl property("PropertySave");
    TestSaveCtrl profile("PlayerProfileSave");
    TestSaveCtrl guide("Guide");
    property.Init(nullptr);
    profile.Init(nullptr);
    guide.Init(nullptr);
    property.AddCoins(5);
    // This first pass puts 5 coins on disk and leaves all three modules clean, so what follows
    // depends only on the changes made next.
    Saves().SaveAll();

    // The disk refuses the property file; the text of the guide cannot be made.
    fs::remove(saves.Path() / "PropertySave");
    // A directory under the target's name makes the write fail in the file system itself. The file
    // has to go first, since the directory cannot be created over it.
    fs::create_directory(saves.Path() / "PropertySave");
    guide.failWrites = true;
    // Stored behind the back of the registered module, so that the check after the pass can tell
    // an untouched file from one that was rewritten.
    StoreText("Guide", R"({"coins":1})");
    property.AddCoins(1);
    profile.AddCoins(2);
    guide.AddCoins(3);
    log.Clear();
    Saves().SaveAll();
    EXPECT_TRUE(property.IsNeedSave());
    EXPECT_TRUE(guide.IsNeedSave());
    EXPECT_FALSE(profile.IsNeedSave());
    EXPECT_EQ(StoredText("PlayerProfileSave"), R"({"Version":1,"coins":2,"levels":[1],"flags":{}})");
    EXPECT_EQ(StoredText("Guide"), R"({"coins":1})");
    EXPECT_FALSE(log.errors.empty());

    // Once the disk takes it again, the next pass writes what was held back.
    fs::remove(saves.Path() / "PropertySave");
    guide.failWrites = false;
    Saves().SaveAll();
    EXPECT_FALSE(property.IsNeedSave());
    // The 5 coins of the first pass and the 1 added while the write failed make 6, so nothing was
    // lost by waiting.
    EXPECT_EQ(StoredText("PropertySave"), R"({"Version":1,"coins":6,"levels":[1],"flags":{}})");
    EXPECT_EQ(StoredText("Guide"), R"({"Version":1,"coins":3,"levels":[1],"flags":{}})");

    // A full disk.
    property.Record().levels.assign(2000, 7);
    property.AddCoins(1);
    profile.AddCoins(1);
    log.Clear();
    {
        // The limit lasts only as long as this block, so the final pass can write the long text.
        const FileSizeLimit limit(1000);
        Saves().SaveAll();
    }
    EXPECT_TRUE(property.IsNeedSave());
    EXPECT_FALSE(profile.IsNeedSave());
    EXPECT_FALSE(log.errors.empty());
    // A write that breaks off halfway must leave the earlier text whole, here the one with 6
    // coins.
    EXPECT_EQ(StoredText("PropertySave"), R"({"Version":1,"coins":6,"levels":[1],"flags":{}})");
    Saves().SaveAll();
    EXPECT_FALSE(property.IsNeedSave());
}

// A file that could not be read is never written over: a passing fault is read through, a refused file is left as it
// is for the run, a folder in a save's place is set aside. Each is logged.
TEST_F(SaveTest, ASaveThatCannotBeReadIsNeverWrittenOver) {
    // Clears armed faults on every way out of the test, including a failed assertion, so that none
    // reaches the next test.
    struct Disarm {
        ~Disarm() { Faults::Clear(); }
    } disarm;
    const std::string written = R"({"Version":1,"coins":9,"levels":[1,2],"flags":{}})";
    // Each section begins with a stored record of 9 coins, an empty log and no fault armed.
    const auto start = [&] {
        Restart();
        StoreText("PropertySave", written);
        log.Clear();
        Faults::Clear();
    };

    start();
    // EIO counts as a passing fault: the read is repeated within the same Init and the module gets
    // its 9 coins.
    Faults::Arm(Faults::FileOp::Read, 1, EIO, false, "PropertySave");
    {
        TestSaveCtrl property("PropertySave");
        property.Init(nullptr);
        EXPECT_EQ(property.Record().coins, 9) << "a read that failed once is tried again";
    }

    start();
    // EACCES counts as a refusal. The module runs on a new record and is held, which keeps the
    // passes from replacing the 9 coins on disk with that record.
    Faults::Arm(Faults::FileOp::Read, 1, EACCES, false, "PropertySave");
    {
        TestSaveCtrl property("PropertySave");
        TestSaveCtrl profile("PlayerProfileSave");
        property.Init(nullptr);
        profile.Init(nullptr);
        EXPECT_EQ(property.Record().coins, 0);
        EXPECT_TRUE(Saves().IsHeld("PropertySave"));
        property.AddCoins(1);
        profile.AddCoins(2);
        // Both ways of writing are tried on the dirty held module, as either one could overwrite
        // the file.
        Saves().SaveAll();
        Saves().SaveLocal();
        EXPECT_EQ(StoredText("PropertySave"), written);
        EXPECT_EQ(Json::parse(*StoredText("PlayerProfileSave")).at("coins"), 2) << "the other modules are saved";
        EXPECT_THAT(log.errors, Contains(HasSubstr("PropertySave")));
    }
    // The fault is lifted before the restart, which shows that the hold ends with the run and does
    // not outlive it.
    Faults::Clear();
    Restart();
    {
        TestSaveCtrl property("PropertySave");
        property.Init(nullptr);
        EXPECT_EQ(property.Record().coins, 9) << "the next start reads it again";
    }

    start();
    fs::remove(saves.Path() / "PropertySave");
    // The nested folder makes the directory non-empty, so the check can see that its content moved
    // along to the new name.
    fs::create_directories(saves.Path() / "PropertySave" / "inside");
    {
        TestSaveCtrl property("PropertySave");
        property.Init(nullptr);
        property.AddCoins(3);
        Saves().SaveAll();
        EXPECT_FALSE(property.IsNeedSave());
        EXPECT_EQ(Json::parse(*StoredText("PropertySave")).at("coins"), 3);
        EXPECT_TRUE(fs::is_directory(saves.Path() / "PropertySave.unreadable" / "inside"));
        EXPECT_FALSE(log.errors.empty());
    }
}

TEST_F(SaveTest, OnlyImportantModulesStartAPassAndPassesAreHalfASecondApart) {
    // Virtual time makes the half second exact, whatever the real pace of the test.
    Clock::SetVirtual(*DateTime::FromParts(2026, 3, 1, 10));
    TestSaveCtrl property("PropertySave");
    TestSaveCtrl aquarium("Aquarium");
    property.Init(nullptr);
    aquarium.Init(nullptr);

    property.AddCoins(1);
    RunFrames(5);
    EXPECT_TRUE(property.IsNeedSave()) << "nothing is written per frame before start-up is done";
    Saves().InitFinish();
    Clock::Advance(1);
    RunFrames(1);
    EXPECT_FALSE(property.IsNeedSave());

    // Aquarium is not one of the modules that start a pass, so it stays dirty although a full
    // second has gone by since the last one.
    aquarium.AddCoins(1);
    Clock::Advance(1);
    RunFrames(3);
    EXPECT_TRUE(aquarium.IsNeedSave());

    property.AddCoins(1);
    RunFrames(1);
    EXPECT_FALSE(property.IsNeedSave());
    EXPECT_FALSE(aquarium.IsNeedSave()) << "the pass takes every dirty module along";

    property.AddCoins(1);
    // 0.2 s after the last pass is too early. The 0.4 s added below make 0.6 s, which is past the
    // limit of 0.5 s.
    Clock::Advance(0.2);
    RunFrames(1);
    EXPECT_TRUE(property.IsNeedSave()) << "within 500 ms of the last pass";
    Clock::Advance(0.4);
    RunFrames(1);
    EXPECT_FALSE(property.IsNeedSave());

    // A clock set back counts by its distance.
    property.AddCoins(1);
    // Five seconds back is a distance of 5 s, more than 0.5 s, so the pass runs. A signed
    // difference would block writing until the clock had caught up.
    Clock::Advance(-5);
    RunFrames(1);
    EXPECT_FALSE(property.IsNeedSave());
    Clock::UseSystem();
}

TEST_F(SaveTest, PauseFocusLossAndQuitWriteAtOnce) {
    TestSaveCtrl aquarium("Aquarium");
    aquarium.Init(nullptr);
    // No frame runs and InitFinish is not called here, so the write must happen inside the report
    // itself, even for a module that starts no pass. One coin for each of the three reports gives
    // the 3 at the end.
    for (const auto& report : std::vector<std::function<void()>>{
             [&] { engine->ReportPause(true); }, [&] { engine->ReportFocus(false); }, [&] { engine->ReportQuit(); }}) {
        aquarium.AddCoins(1);
        report();
        EXPECT_FALSE(aquarium.IsNeedSave());
    }
    EXPECT_EQ(StoredText("Aquarium"), R"({"Version":1,"coins":3,"levels":[1],"flags":{}})");
}

TEST_F(SaveTest, TheServerCopyLeavesOutTheExceptionsAndStillWritesDirtyModules) {
    TestSaveCtrl property("PropertySave");
    TestSaveCtrl revenue("AdsRevenueSave");
    property.Init(nullptr);
    revenue.Init(nullptr);
    property.AddCoins(4);
    revenue.AddCoins(1);

    const JsonDocument copy = Saves().Save();
    // Each module's text is a string inside the outer object, hence the escaped quotes; a reader
    // has to parse twice.
    EXPECT_EQ(copy.ToText(), R"({"PropertySave":"{\"Version\":1,\"coins\":4,\"levels\":[1],\"flags\":{}}"})");
    EXPECT_FALSE(property.IsNeedSave());
    EXPECT_EQ(StoredText("PropertySave"), R"({"Version":1,"coins":4,"levels":[1],"flags":{}})");
    // The excepted module is missing from the copy and is still dirty, so this call did not write
    // it either.
    EXPECT_TRUE(revenue.IsNeedSave());
}

TEST_F(SaveTest, AdoptionAppliesTheServerTextsAndKeepsThoseOfModulesYetToRegister) {
    TestSaveCtrl property("PropertySave");
    TestSaveCtrl guide("Guide");
    property.Init(nullptr);
    guide.Init(nullptr);
    guide.AddCoins(2);

    // A copy of which one module does not decode is not used at all: half of it would mix the server's state with
    // this device's.
    EXPECT_FALSE(Saves().LoadRemote(JsonDocument::Parse(R"({"PropertySave": "{\"coins\":40}", "Guide": "not json"})")));
    EXPECT_THAT(log.errors, Contains(HasSubstr("Guide")));

    // One text for a registered module, one for a known module that is not registered yet, one for
    // a module kept out of adoption, and one for an unknown name. Only the first two may come
    // through.
    const JsonDocument user = JsonDocument::Parse(R"({
        "PropertySave": "{\"coins\":40}",
        "MainPlay": "{\"coins\":12}",
        "GDPR": "{\"coins\":99}",
        "NoSuchModule": "{}"
    })");
    const SaveLoadMgr::RemoteData data = Saves().LoadRemote(user).value();
    std::vector<std::string> keys;
    for (const auto& [key, text] : data) {
        keys.push_back(key);
    }
    EXPECT_THAT(keys, ElementsAre("PropertySave", "MainPlay"));
    EXPECT_EQ(property.Record().coins, 0) << "decoding changes nothing";

    // Adoption takes three steps: LoadRemote decodes, UseRemoteData changes the records, and
    // SaveLocal writes them. A bad copy is thus refused before anything has changed.
    Saves().UseRemoteData(data);
    Saves().SaveLocal();
    EXPECT_EQ(property.Record().coins, 40);
    EXPECT_EQ(StoredText("PropertySave"), R"({"Version":1,"coins":40,"levels":[1],"flags":{}})");
    EXPECT_EQ(StoredText("Guide"), R"({"Version":1,"coins":2,"levels":[1],"flags":{}})");
    // No module is there to build a full text, so the received one is stored as it came, without
    // Version or defaults. The Init further down reads it and finds the 12 coins.
    EXPECT_EQ(StoredText("MainPlay"), R"({"coins":12})");
    EXPECT_FALSE(fs::exists(saves.Path() / "GDPR"));

    TestSaveCtrl mainPlay("MainPlay");
    mainPlay.Init(nullptr);
    EXPECT_EQ(mainPlay.Record().coins, 12);

    EXPECT_FALSE(Saves().LoadRemote(JsonDocument::Parse("[1]")));
    EXPECT_FALSE(log.errors.empty());
}

// The one-file store and the preference and key/value writers carry every registered module, dirty or not, and read
// back whole.
TEST_F(SaveTest, TheOneFileStoreAndTheStoreWritersCarryEveryModule) {
    auto property = std::make_unique<TestSaveCtrl>("PropertySave");
    auto aquarium = std::make_unique<TestSaveCtrl>("Aquarium");
    property->Init(nullptr);
    aquarium->Init(nullptr);
    property->AddCoins(6);
    aquarium->AddCoins(2);
    Saves().SaveAll();
    // One module is now dirty and the other clean, so the store has to carry both kinds.
    aquarium->AddCoins(1);

    ASSERT_TRUE(Saves().SaveAllToOneFile());
    EXPECT_FALSE(aquarium->IsNeedSave());
    const SaveLoadMgr::RemoteData stored = Saves().ReadOneFile();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.at("Aquarium"), R"({"Version":1,"coins":3,"levels":[1],"flags":{}})");

    // Zeroed in memory only, so the values checked next can come from nowhere but the store.
    property->Record().coins = 0;
    aquarium->Record().coins = 0;
    Saves().LoadFromOneFile();
    EXPECT_EQ(property->Record().coins, 6);
    EXPECT_EQ(aquarium->Record().coins, 3);

    Saves().SaveAllToPreferences();
    // Preferences hold the encrypted text under the module's name, the same form as the file.
    EXPECT_EQ(WordCipher(Settings::Text("saveKey")).DecryptWithStringContent(Preferences::GetString("Aquarium")),
              R"({"Version":1,"coins":3,"levels":[1],"flags":{}})");

    // The key/value entries are what a start reads when a module has no file.
    Saves().SaveAllToKeyValueStore();
    // With a file present the start would not reach the key/value entries.
    fs::remove(saves.Path() / "PropertySave");
    fs::remove(saves.Path() / "Aquarium");
    Restart();
    property = std::make_unique<TestSaveCtrl>("PropertySave");
    aquarium = std::make_unique<TestSaveCtrl>("Aquarium");
    property->Init(nullptr);
    aquarium->Init(nullptr);
    EXPECT_EQ(property->Record().coins, 6);
    EXPECT_EQ(aquarium->Record().coins, 3);

    // A one-file store that is no object of texts reads as empty and changes no module.
    for (const char* text : {"[1,2]", "{\"coins\":"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(SaveLoadMgr::WriteFile(SaveLoadMgr::kOneFileName, text));
        EXPECT_TRUE(Saves().ReadOneFile().empty());
        Saves().LoadFromOneFile();
        EXPECT_EQ(property->Record().coins, 6);
    }
    fs::remove(saves.Path() / "save.dat");
    EXPECT_TRUE(Saves().ReadOneFile().empty());
}

// A writer killed at random moments, over and over: the file always holds one whole text or the other.
TEST_F(SaveTest, AWriterKilledAtAnyMomentLeavesTheOldTextOrTheNew) {
    // The two texts differ in length and in filler, so a mixed or cut file equals neither.
    const std::string oldText = R"({"coins":1,"pad":")" + std::string(200000, 'a') + "\"}";
    const std::string newText = R"({"coins":2,"pad":")" + std::string(300000, 'b') + "\"}";
    // Stored before the first fork, so that a child killed before it finishes any write still
    // leaves a whole text behind.
    StoreText("PropertySave", oldText);
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot run on into the rest of the test;
            // only the signal ends it.
            for (bool flip = false;; flip = !flip) {
                SaveLoadMgr::WriteFile("PropertySave", flip ? oldText : newText);
            }
        }
        // The wait grows from 2 ms in round 0 to 18.5 ms in round 11 (2000 + 11 * 1500
        // microseconds), so the kills fall at different points of the writes.
        usleep(2000 + round * 1500);
        kill(child, SIGKILL);
        // The child has to be gone before the file is read, and collecting it here leaves no
        // zombie process.
        waitpid(child, nullptr, 0);
        const std::optional<std::string> text = StoredText("PropertySave");
        ASSERT_TRUE(text == oldText || text == newText) << "round " << round;
    }
}

} // namespace
} // namespace Velmora
