#include <memory>

#include "data/config/TextConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/text/Label.h"
#include "home/views/BaseButtonColtroller.h"
#include "startup/MainSceneTest.h"
#include "table/views/dialogs/LevelSummaryUI.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/BaseCompleteData.h"

namespace Velmora {
namespace {

class LevelSummaryWindowTest : public MainSceneTest {
protected:
    /// Opens the summary of a deal of score, seconds and moves against the all-time and today's bests.
    LevelSummaryUI* Open(LevelSummaryBaseData now, LevelSummaryBaseData best, LevelSummaryBaseData today) {
        record = std::make_shared<MainCompleteUIData>();
        record->CurLevelId = 2;
        record->curLevelSummary = now;
        record->bestLevelSummary = best;
        record->bestLevelSummaryToday = today;
        record->addExpCount = 10;
        record->addGoldCount = 300;
        record->addBingoBallCount = 2;
        record->OnClickBackHome = {this, [this](BaseCompleteData*) { ++homes; }};
        GameViewController::Instance().ShowView(Id::LevelSummaryUI, std::static_pointer_cast<BaseCompleteData>(record));
        EXPECT_TRUE(RunUntil([] { return Window(Id::LevelSummaryUI) != nullptr; }, 5));
        return static_cast<LevelSummaryUI*>(Window(Id::LevelSummaryUI));
    }

    static Label& Value(const Handle<UILevelSummaryParamItem>& row) { return *row->contentText; }
    static std::string FlagState(const Handle<UILevelSummaryParamItem>& row) { return row->animator->CurrentState(); }

    std::shared_ptr<MainCompleteUIData> record;
    int homes = 0;
};

// The trial branch multiplies the deal's coins without a video; the record then says no video was watched, so home
// does not fly them in as a video's multiplied coins.
TEST_F(LevelSummaryWindowTest, ATrialMultiplierIsNotAVideos) {
    StartToMainScene();
    auto trial = std::make_shared<MainCompleteUIData>();
    trial->addGoldCount = 40;
    trial->rewardTimesByRv = 3;
    trial->OnClickBackHome = {this, [this](BaseCompleteData*) { ++homes; }};
    GameViewController::Instance().OnGetTrialRvRewardInLevelSummaryUI(trial.get());
    EXPECT_EQ(trial->addGoldCount, 120);
    EXPECT_FALSE(trial->watchRv);
    EXPECT_EQ(homes, 1);
}

// Beating the all-time best time alone raises the all-time banner and marks the time row, not the score row; the
// rewards come in three cells, exp, coins and balls, and back home pressed twice starts one way home.
TEST_F(LevelSummaryWindowTest, AllTimeBestTimeMarksItsRowAndTheRewardsComeInOrder) {
    StartToMainScene();
    LevelSummaryUI* window = Open({3000, 95, 120, 0}, {4000, 120, 90, 0}, {4000, 120, 90, 0});
    ASSERT_NE(window, nullptr);
    LevelSummaryRewardLayer& rows = *window->levelSummaryRewardLayer;
    EXPECT_EQ(rows.GetRecordType(LevelSummaryRecordParamType::All), LevelSummaryRecordType::RecordOfHistory);
    EXPECT_EQ(Value(rows.timeInfoItem).color, rows.colorForNewRecordText);
    EXPECT_EQ(Value(rows.scoreInfoItem).color, rows.colorForNormalText);
    EXPECT_EQ(rows.timeInfoItem->recordText->text, TextConfigManager::Instance().GetText("Deal_Report_RecordHistory"));
    EXPECT_EQ(Value(rows.timeInfoItem).text, "01:35");

    ASSERT_TRUE(RunUntil([&] { return FlagState(rows.timeInfoItem) == "Appear"; }, 5));
    EXPECT_EQ(window->breakRecordFullScreenText->text, TextConfigManager::Instance().GetText("Deal_Report_NewRecord"));
    EXPECT_EQ(FlagState(rows.scoreInfoItem), "Hide");
    EXPECT_EQ(rows.RewardTypeCount(), 3);
    ASSERT_TRUE(RunUntil([&] { return rows.rewardAppearAnimator->CurrentState() == "Appear_3"; }, 3));

    RunSeconds(1.6f);
    LevelSummaryBottomButtonLayer& buttons = *window->levelSummaryBottomButtonLayer;
    buttons.GoHome();
    buttons.GoHome();
    RunSeconds(0.5f);
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(window->ClickNextNumber, 1);
}

// Beating only today's fewest moves shows the banner of the day and marks the moves row alone.
TEST_F(LevelSummaryWindowTest, TodaysBestMovesShowTheBannerOfTheDay) {
    StartToMainScene();
    LevelSummaryUI* window = Open({3000, 130, 80, 0}, {4000, 120, 70, 0}, {3500, 110, 85, 0});
    ASSERT_NE(window, nullptr);
    LevelSummaryRewardLayer& rows = *window->levelSummaryRewardLayer;
    EXPECT_EQ(rows.GetRecordType(LevelSummaryRecordParamType::All), LevelSummaryRecordType::RecordOfToday);
    EXPECT_EQ(Value(rows.moveInfoItem).color, rows.colorForNewRecordText);
    EXPECT_EQ(Value(rows.timeInfoItem).color, rows.colorForNormalText);
    EXPECT_EQ(Value(rows.scoreInfoItem).color, rows.colorForNormalText);
    ASSERT_TRUE(RunUntil([&] { return FlagState(rows.moveInfoItem) == "Appear"; }, 5));
    EXPECT_EQ(window->breakRecordFullScreenText->text,
              TextConfigManager::Instance().GetText("Deal_Report_NewRecordToday"));
    EXPECT_EQ(FlagState(rows.timeInfoItem), "Hide");
}

// The window's waits count only the time it spends on top.
TEST_F(LevelSummaryWindowTest, WaitsStandStillWhileCovered) {
    StartToMainScene();
    LevelSummaryUI* window = Open({3000, 130, 80, 0}, {3000, 120, 70, 0}, {3000, 110, 70, 0});
    ASSERT_NE(window, nullptr);
    RunSeconds(0.2f);
    bool done = false;
    window->OnCover();
    window->StartRoutine(window->WaitTime(0.3f, {window, [&done] { done = true; }}));
    RunSeconds(1);
    EXPECT_FALSE(done);
    window->OnReveal();
    RunSeconds(0.5f);
    EXPECT_TRUE(done);
}

} // namespace
} // namespace Velmora
