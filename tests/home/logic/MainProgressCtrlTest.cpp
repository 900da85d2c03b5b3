/*
 * Checks how the main level progress moves on wins, survives a restart and recovers from odd
 * records. The fixture holds one controller at a time and can replace it after saving, so that the
 * next one has to read its values back from storage. The later tests cover the chapter view, the
 * reward points derived from finished levels and the parsing of reward texts.
 */
#include "home/logic/MainProgressCtrl.h"

#include <memory>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/save/SaveLoadMgr.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

class MainProgressTest : public SaveTest {
protected:
    MainProgressTest() { Start(); }

    void Start() {
        progress = std::make_unique<MainProgressCtrl>();
        progress->Init(nullptr);
    }

    // Saving comes first, while the controller still exists; it is then destroyed and rebuilt, so
    // what a test reads afterwards can only come from the stored record.
    void RestartGame() {
        SaveLoadMgr::Instance().SaveAll();
        progress.reset();
        Restart();
        Start();
    }

    std::unique_ptr<MainProgressCtrl> progress;
};

TEST_F(MainProgressTest, WinsRaiseTheHighestLevelOnlyOnceAndSurviveARestart) {
    EXPECT_EQ(progress->CurLevelId, 1);
    EXPECT_EQ(progress->MaxLevelId, 1);
    EXPECT_EQ(progress->MaxFinishLevelId, 0);
    EXPECT_EQ(progress->LastLevelId, 1);
    EXPECT_EQ(progress->LastPlayMaxLevelId, 1);
    EXPECT_FALSE(progress->LastFinishAllLevelState);

    for (int level = 1; level <= 7; ++level) {
        progress->PlayGame(level);
        progress->SetLastPlayMaxLevelId();
        progress->FinishLevel(level);
    }
    EXPECT_EQ(progress->MaxLevelId, 8);
    EXPECT_EQ(progress->MaxFinishLevelId, 7);
    EXPECT_EQ(progress->CurLevelId, 8);

    // Replaying an old level gives no reward and leaves both maxima alone, but the current level
    // still follows the replay: 3 leads to 4.
    progress->PlayGame(3);
    EXPECT_TRUE(progress->FinishLevel(3).empty());
    EXPECT_EQ(progress->MaxLevelId, 8);
    EXPECT_EQ(progress->MaxFinishLevelId, 7);
    EXPECT_EQ(progress->CurLevelId, 4);
    EXPECT_EQ(progress->MaxEnteredLevelId, 7);

    RestartGame();
    EXPECT_EQ(progress->MaxFinishLevelId, 7);
    EXPECT_EQ(progress->MaxLevelId, 8);
    // After a restart the last level equals the highest level, 8, and not the current one, 4.
    EXPECT_EQ(progress->LastLevelId, 8);
    EXPECT_EQ(progress->CurLevelId, 4);
}

TEST_F(MainProgressTest, TheHighestLevelFollowsTheHighestFinishedAtStart) {
    progress.reset();
    // The record claims 12 as the highest level but 9 as the highest finished. The start corrects
    // the first to 9 + 1 = 10 and keeps the current level at 12, although that is now above the
    // maximum.
    StoreText("LevelProgressMainSave", R"({"Version":1,"CurLevel":12,"MaxLevel":12,"MaxFinishLevelId":9})");
    Restart();
    Start();
    EXPECT_EQ(progress->MaxLevelId, 10);
    EXPECT_EQ(progress->CurLevelId, 12);
}

TEST_F(MainProgressTest, DecodingACopyChangesNothing) {
    progress->FinishLevel(1);
    // Load hands back the decoded record as text and does not apply it: the controller keeps 1
    // finished and 2 current. Blank or cut-off input gives no value.
    const std::optional<std::string> copy =
        progress->Load(R"({"CurLevel":40,"MaxLevel":40,"MaxFinishLevelId":39,"TempRewardDic":null})");
    ASSERT_TRUE(copy);
    EXPECT_EQ(nlohmann::json::parse(*copy)["MaxFinishLevelId"], 39);
    EXPECT_EQ(progress->MaxFinishLevelId, 1);
    EXPECT_EQ(progress->CurLevelId, 2);
    EXPECT_FALSE(progress->Load("  "));
    EXPECT_FALSE(progress->Load("[1,2"));
}

TEST_F(MainProgressTest, AnUnreadableRecordStartsAtTheFirstLevel) {
    progress.reset();
    StoreText("LevelProgressMainSave", "{\"CurLevel\":");
    Restart();
    Start();
    EXPECT_EQ(progress->CurLevelId, 1);
    EXPECT_EQ(progress->MaxLevelId, 1);
    EXPECT_EQ(progress->MaxFinishLevelId, 0);
}

TEST_F(MainProgressTest, ChaptersOfTenCarryCoinsOnTheirLastLevel) {
    std::vector<MainChapterDataForUI> chapters = progress->GetMainChapterDataForUI();
    ASSERT_EQ(chapters.size(), 10u);
    ASSERT_EQ(chapters[0].LevelDatasForUI.size(), 10u);
    // Index 9 is level 10, the last of the first chapter; the level before it carries nothing.
    EXPECT_EQ(chapters[0].LevelDatasForUI[9].RewardData.RewardDic, (std::map<int, int>{{20001, 25}}));
    EXPECT_TRUE(chapters[0].LevelDatasForUI[8].RewardData.RewardDic.empty());
    EXPECT_EQ(progress->NextRewardPoint(), 10);
    EXPECT_EQ(progress->PreRewardPoint(), 0);

    for (int level = 1; level <= 10; ++level) {
        progress->FinishLevel(level);
    }
    chapters = progress->GetMainChapterDataForUI();
    EXPECT_TRUE(chapters[0].FinishAllLevel);
    EXPECT_FALSE(chapters[1].FinishAllLevel);
    EXPECT_TRUE(chapters[1].LevelDatasForUI[0].CanPlayLevel);
    EXPECT_TRUE(chapters[1].LevelDatasForUI[0].CurChooseLevel);
    EXPECT_FALSE(chapters[1].LevelDatasForUI[1].CanPlayLevel);
    EXPECT_EQ(progress->NextRewardPoint(), 20);
    EXPECT_EQ(progress->PreRewardPoint(), 10);

    // Level 100 is the last of ten chapters of ten, so no reward point lies ahead and 0 stands for
    // none.
    progress->FinishLevel(100);
    EXPECT_EQ(progress->NextRewardPoint(), 0);
    EXPECT_FALSE(progress->HasNextRewardPoint());
    EXPECT_EQ(progress->PreRewardPoint(), 100);
}

TEST_F(MainProgressTest, PendingRewardsAreClearedWithoutAGrantAtLaunch) {
    // An entry without an amount and one with amount 0 are dropped, while an id that is not a
    // number reads as 0, so "x:3" becomes 0 with 3.
    EXPECT_EQ(MainProgressCtrl::GetRewardDic("20001:5;20004;20004:0;x:3"), (std::map<int, int>{{0, 3}, {20001, 5}}));
    progress->MardReward(true);
    EXPECT_TRUE(progress->TempRewardDic().empty());
    EXPECT_TRUE(progress->IsNeedSave());
}

} // namespace
} // namespace Velmora
