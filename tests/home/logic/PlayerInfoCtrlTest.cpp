/*
 * Checks the player profile: default names, recovery of damaged records, experience and level-ups,
 * streaks, best results and the score ranking. Most tests run against a small level table and a
 * controller that the fixture can rebuild from any stored text. The last one starts a whole game
 * on its shipped data instead, because the repair it checks reaches from the profile into the
 * aquarium.
 */
#include "home/logic/PlayerInfoCtrl.h"

#include <memory>

#include <gmock/gmock.h>

#include "aquarium/logic/AquariumController.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveLoadMgr.h"
#include "play/GameCtrl.h"
#include "support/base/SaveFixture.h"
#include "support/logic/ShippedGameTest.h"
#include "utils/Base64.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

class ProfileTest : public SaveTest {
protected:
    ProfileTest() { Start(); }

    void Start() {
        // Each run starts from the packed feature values, so the test lays its own over them every time.
        FeatureConfigMgr::LoadRows({{"CommonConst_InitLevel", "1"},
                                    {"Profile_Name_Range_Min", "1000"},
                                    {"Profile_Name_Range_Max", "10000"},
                                    {"Profile_Name_Base_Num", "10"},
                                    {"Profile_Head_ID", "31003"}},
                                   true);
        profile = std::make_unique<PlayerInfoCtrl>();
        profile->Init(nullptr);
        // Thirty levels where the first is free and each later one costs 100; the reward amount is
        // ten times the level, so a test can tell from it which row was used.
        std::vector<PlayerLevelConfig> rows;
        for (int level = 1; level <= 30; ++level) {
            rows.push_back({level, level == 1 ? 0 : 100, 20001, level * 10, ""});
        }
        // Set after Init so that this table is the one in force during the tests.
        profile->SetLevelTable(rows);
    }

    // The old controller goes before the text is stored, and the new one is built after the
    // restart, so it reads exactly this record.
    void StartWith(const std::string& text) {
        profile.reset();
        StoreText("PlayerProfileSave", text);
        Restart();
        Start();
    }

    std::unique_ptr<PlayerInfoCtrl> profile;
};

TEST_F(ProfileTest, TheDefaultNameRoundsItsDrawAwayFromTheBase) {
    EXPECT_EQ(PlayerInfoCtrl::DefaultNameNumber(4530, 10), 4530);
    // With these even bases an even draw is kept and an odd one goes up by one: 4531 becomes 4532
    // and 7 becomes 8.
    EXPECT_EQ(PlayerInfoCtrl::DefaultNameNumber(4531, 10), 4532);
    EXPECT_EQ(PlayerInfoCtrl::DefaultNameNumber(0, 0), 0);
    EXPECT_EQ(PlayerInfoCtrl::DefaultNameNumber(7, 0), 8);

    EXPECT_EQ(profile->GetPlayerLevel(), 1);
    // The range reaches 10000, so a five-digit number is allowed as well.
    EXPECT_THAT(profile->GetPlayerNickName(), testing::MatchesRegex("Player[0-9]{4,5}"));
    EXPECT_EQ(profile->GetAllPlayInfo().PlayerProfilePictureId, 31003);
    EXPECT_EQ(profile->GetBestTime(true), LevelSummaryBaseData::kNoResult);
}

TEST_F(ProfileTest, AnUnreadableProfileStartsAProperNewPlayerAndABadNicknameReadsEmpty) {
    // A record cut off in the middle is dropped as a whole: the level 7 that could still be read
    // is not kept.
    StartWith("{\"PlayerCurLevel\":7,");
    EXPECT_EQ(profile->GetPlayerLevel(), 1);
    EXPECT_FALSE(profile->GetPlayerNickName().empty());
    EXPECT_EQ(profile->GetFewestSteps(false), LevelSummaryBaseData::kNoResult);

    // Here the record itself is sound, so the level survives and just the nickname that cannot be
    // decoded reads empty. It is not replaced by a default, unlike the absent one below.
    StartWith(R"({"PlayerCurLevel":7,"PlayerNickname":"not base64!","PlayerProfilePictureId":31001})");
    EXPECT_EQ(profile->GetPlayerLevel(), 7);
    EXPECT_EQ(profile->GetPlayerNickName(), "");

    StartWith(R"({"PlayerCurLevel":7,"PlayerProfilePictureId":31001})");
    EXPECT_FALSE(profile->GetPlayerNickName().empty()) << "an absent name is filled in";
    // Filling in the absent name also sets the configured picture, so the stored 31001 gives way
    // to 31003.
    EXPECT_EQ(profile->GetAllPlayInfo().PlayerProfilePictureId, 31003);
}

TEST_F(ProfileTest, ACommitClimbsEveryLevelItsExperienceReaches) {
    // The experience waits until it is committed, so the level stays at 1. The commit then pays
    // 100 for level 2 and 100 for level 3, and the remaining 50 are too few for level 4.
    profile->AddExp(250, true);
    EXPECT_TRUE(profile->CheckCanLevelUp());
    EXPECT_EQ(profile->GetPlayerLevel(), 1);
    EXPECT_TRUE(profile->ProcessExpForLevelUp(false));
    EXPECT_EQ(profile->GetPlayerLevel(), 3);
    EXPECT_EQ(profile->GetPlayerExp(true), 50);
    EXPECT_EQ(profile->GetAllPlayInfo().PlayerExpCache, 0);
    EXPECT_FALSE(profile->ProcessExpForLevelUp(false));

    EXPECT_EQ(profile->GetExpCost(40), 100);
    EXPECT_EQ(profile->GetPlayerLevelConfig(40).RewardValue, 300) << "beyond the table the last row repeats";

    // Rapid level-up fills exactly what the next level needs.
    profile->SetRapidLevelUp(true);
    // The 5 passed in is ignored: with 50 of 100 in hand, 50 are added. The second pass needs
    // nothing more and adds nothing.
    profile->AddExpOnLevelPass(5);
    EXPECT_EQ(profile->GetPlayerExp(true), 100);
    profile->AddExpOnLevelPass(5);
    EXPECT_EQ(profile->GetPlayerExp(true), 100) << "never below nothing";
}

TEST_F(ProfileTest, ALevelThatCostsNothingStopsTheClimb) {
    // Of the 150, 100 pay for level 2. Level 3 costs 0, which counts as the end of the climb and
    // not as a free level, so the other 50 stay.
    profile->SetLevelTable({{1, 0, 0, 0, ""}, {2, 100, 0, 0, ""}, {3, 0, 0, 0, ""}});
    profile->AddExp(150, false);
    profile->ProcessExpForLevelUp(false);
    EXPECT_EQ(profile->GetPlayerLevel(), 2);
    EXPECT_EQ(profile->GetPlayerExp(false), 50);
}

TEST_F(ProfileTest, StreaksScoresAndBestsFollowTheDeals) {
    profile->OnLevelStart(SolitaireMode::Main, false);
    profile->OnLevelPass(SolitaireMode::Main, false);
    profile->OnLevelStart(SolitaireMode::DailyChallenge, true);
    profile->OnLevelPass(SolitaireMode::DailyChallenge, true);
    EXPECT_EQ(profile->GetCurWinStreak(), 2);
    profile->OnLevelFail(SolitaireMode::Main, false, true);
    EXPECT_EQ(profile->GetCurWinStreak(), 0);
    EXPECT_EQ(profile->GetLongestWinSteak(), 2);
    // Streaks are also kept per draw mode: of the two wins in a row, one was played with this flag
    // false.
    EXPECT_EQ(profile->GetLongestWinSteakByDrawMode(false), 1);
    EXPECT_EQ(profile->GetGameWinTimes(true) + profile->GetGameWinTimes(false), 2);
    EXPECT_EQ(profile->GetGameWinTimesByMode(SolitaireMode::Main), 1);
    EXPECT_EQ(profile->GetWinCountTodayByGameMode(SolitaireMode::DailyChallenge), 1);

    EXPECT_TRUE(profile->UpdateBestLevelSummary(false, {4000, 300, 120, 1}));
    // A lower score still counts as an update because its time is better. Score, time and steps
    // are kept apart, so the bests 4000, 200 and 120 come from different deals.
    EXPECT_TRUE(profile->UpdateBestLevelSummary(false, {3000, 200, 150, 2}));
    EXPECT_EQ(profile->GetHighScore(true), 4000);
    EXPECT_EQ(profile->GetBestTime(true), 200);
    EXPECT_EQ(profile->GetFewestSteps(true), 120);
    // Eight more scores join 4000 and 3000, which fills the ranking to its ten places. A newcomer
    // must then beat the last score: another 3000 stays out, 3001 takes its place.
    for (int score = 5000; score < 5008; ++score) {
        profile->UpdateBestLevelSummary(false, {score, 300, 130, 3});
    }
    ASSERT_EQ(profile->GetHighScoreRank(true).size(), 10u);
    profile->UpdateBestLevelSummary(false, {3000, 300, 130, 4});
    EXPECT_EQ(profile->GetHighScoreRank(true).back().TimeStmap, 2) << "an equal score leaves the list";
    profile->UpdateBestLevelSummary(false, {3001, 300, 130, 5});
    EXPECT_EQ(profile->GetHighScoreRank(true).back().TimeStmap, 5);
    EXPECT_EQ(profile->GetHighScoreRank(true).front().Score, 5007);
}

/// A profile that reached levels whose rewards its aquariums never got, as an older or interrupted run can leave it.
class ProfileRepairTest : public ShippedGameTest {};

TEST_F(ProfileRepairTest, TheEndOfLoadingGivesEveryLevelReachedItsDecoration) {
    StoreText("PlayerProfileSave", R"({"PlayerCurLevel":7,"PlayerExp":0})");
    StartGame();
    const AquariumController& aquarium = *game->Aquarium();
    const int home = aquarium.CurrentAquariumID();
    // Levels 5 and 7 of the shipped table give two decorations of the first aquarium.
    for (const int level : {5, 7}) {
        // For these levels the reward type is itself the id of the decoration.
        const int deco = game->PlayerInfo()->GetPlayerLevelConfig(level).RewardType;
        ASSERT_NE(aquarium.GetDecoConfig(deco), nullptr) << level;
        ASSERT_EQ(aquarium.GetDecoConfig(deco)->AQuariumID, home) << level;
        EXPECT_FALSE(aquarium.IsCachedDeco(home, deco));
    }
    // The check above found neither decoration in the aquarium, so this call is what grants them.
    game->PlayerInfo()->OnLoadingBarFinished();
    for (const int level : {5, 7}) {
        EXPECT_TRUE(aquarium.IsCachedDeco(home, game->PlayerInfo()->GetPlayerLevelConfig(level).RewardType)) << level;
    }
    EXPECT_EQ(game->PlayerInfo()->GetPlayerLevel(), 7) << "the repair raises no level";
}

} // namespace
} // namespace Velmora
