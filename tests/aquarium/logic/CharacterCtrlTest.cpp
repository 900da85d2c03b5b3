/*
 * Tests which characters a player owns, which one is played and which lines it speaks, all across
 * saves and restarts. The fixture feeds the controller four character rows, two default ids and a
 * level source that reads the fixture's own level and rewards. Init() comes last, because it loads
 * the stored record and settles it against those inputs. Tests therefore change the inputs or the
 * stored text first and then start the controller again.
 */
#include "aquarium/logic/CharacterCtrl.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/save/SaveLoadMgr.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

// The no-coins key is built from the id, such as "no_coins_60001", so a test can tell which
// character's row was read.
CharacterConfig Character(int id, std::vector<std::string> fishLines = {}) {
    CharacterConfig row;
    row.CharacterID = id;
    row.GetFishText = std::move(fishLines);
    row.NoCoinsText = fmt::format("no_coins_{}", id);
    return row;
}

class CharacterTest : public SaveTest {
protected:
    CharacterTest() { Start(); }

    void Start() {
        characters = std::make_unique<CharacterCtrl>();
        characters->SetConfigs({{60001, Character(60001, {"a", "b", "c"})},
                                {60002, Character(60002)},
                                {60003, Character(60003)},
                                {60004, Character(60004)}});
        characters->SetDefaultCharacters({60001, 60002});
        // The callbacks capture the fixture and read level and rewards when called, so values set
        // by a test count from the next start on.
        characters->SetLevelSource([this] { return level; },
                                   [this](int each) {
                                       PlayerLevelConfig row;
                                       row.LevelId = each;
                                       // Levels without an entry give 20001, which is not one of
                                       // the character ids, so they unlock nobody.
                                       row.RewardType = rewards.contains(each) ? rewards.at(each) : 20001;
                                       return row;
                                   });
        characters->Init(nullptr);
    }

    void RestartGame() {
        SaveLoadMgr::Instance().SaveAll();
        characters.reset();
        Restart();
        Start();
    }

    int level = 1;
    std::map<int, int> rewards;
    std::unique_ptr<CharacterCtrl> characters;
};

TEST_F(CharacterTest, NewPlayerOwnsTheDefaultsAndPlaysTheFirst) {
    SaveLoadMgr::Instance().SaveAll();
    const nlohmann::json saved = nlohmann::json::parse(StoredText("Character").value_or("null"));
    EXPECT_EQ(saved["curCharId"], 60001);
    EXPECT_EQ(saved["unlockCharIds"], nlohmann::json({60001, 60002}));
    EXPECT_TRUE(saved["newCharIds"].empty());
    EXPECT_FALSE(characters->HasNewCharacter());
    EXPECT_EQ(characters->GetNoCoinText(), "no_coins_60001");
}

// In the last case the chosen id 3001 has no row, so the first default is played and added to the
// owned list. The stored ids stay in their order, even the rowless one, and 60002 is not added.
TEST_F(CharacterTest, StoredRecordsThatDoNotFitGiveTheDefaultCharacter) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<int> owned;
    };
    const std::vector<Case> cases = {
        {"null", "null", {60001, 60002}},
        {"unreadable", "{x", {60001, 60002}},
        {"rowless choice", R"({"curCharId":3001,"unlockCharIds":[60003,3001]})", {60003, 3001, 60001}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        characters.reset();
        Restart();
        // The text is stored after the restart and before Start(), so that the new controller
        // reads it as its saved record.
        StoreText("Character", each.text);
        Start();
        EXPECT_EQ(characters->CurChar(), 60001);
        EXPECT_EQ(characters->GetRecord().unlockCharIds, each.owned);
    }
}

// Level 12 lies past both rewards. Only 60003 is added, as 60002 is a default already, and the
// second restart must not add it again.
TEST_F(CharacterTest, LevelRewardsMissingFromTheRecordAreCaughtUpOnce) {
    rewards = {{8, 60003}, {10, 60002}};
    level = 12;
    RestartGame();
    EXPECT_THAT(characters->GetRecord().unlockCharIds, ElementsAre(60001, 60002, 60003));
    EXPECT_TRUE(characters->IsNewCharacter(60003));
    RestartGame();
    EXPECT_THAT(characters->GetRecord().unlockCharIds, ElementsAre(60001, 60002, 60003));

    // Unlocking an owned character again must not list it as new twice.
    characters->UnlockCharacter(60003);
    EXPECT_THAT(characters->GetRecord().newCharIds, ElementsAre(60003));
    characters->RemoveNewTip(60003);
    characters->SetCurChar(60003);
    RestartGame();
    EXPECT_FALSE(characters->HasNewCharacter());
    EXPECT_EQ(characters->CurChar(), 60003);
}

TEST_F(CharacterTest, LinesAreDrawnFromTheWholeListAndAnEmptyListGivesNoKey) {
    std::map<std::string, int> seen;
    for (int draw = 0; draw < 600; ++draw) {
        ++seen[characters->GetFishText()];
    }
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [line, count] : seen) {
        // An even draw gives about 200 of 600 to each line, so 120 leaves wide room for chance yet
        // catches a line that is clearly favoured or neglected.
        EXPECT_GT(count, 120) << line;
    }
    EXPECT_EQ(characters->GetEpicFishText(), "");
}

} // namespace
} // namespace Velmora
