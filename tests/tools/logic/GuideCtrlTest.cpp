/*
 * Drives a guide controller through small hand-made step tables and checks what it records, saves
 * and picks next. The fixture loads its rows into the shared config manager and hands the
 * controller a fake host, whose flags steer the event queries and whose vectors collect the
 * reports. A run starts at a step and finishes steps until the controller says the event is over;
 * that end is what makes the record worth saving. The last test leaves the controller aside and
 * checks the order and result types of the shipped CSV rows.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "data/config/ConfigTable.h"

#include "support/engine/EngineTest.h"
#include "tools/logic/GuideConfigMgr.h"
#include "tools/logic/GuideCtrl.h"

namespace Velmora {
namespace {

// Builds a row with just the fields these tests rely on; the rest keep the defaults of
// GuideConfig. An unlockLevel of 0 stands for a row bound to no level.
GuideConfig Step(int id, GuideEventType eventType, GuideFinishResultType result, int unlockLevel = 0) {
    GuideConfig row;
    row.ID = id;
    row.EventType = static_cast<int>(eventType);
    row.FinishResultType = static_cast<int>(result);
    row.UnlockLevelId = unlockLevel;
    return row;
}

// Answers with fixed values except for the two flags, which a test may flip between queries
// because the controller holds a pointer to this object. The coin count of 0 stays below the
// cheapest price of 1.
struct FakeHost : IGuideHost {
    bool AquariumIsUnLock(int) const override { return secondAquarium; }
    bool BingoInActivity() const override { return bingo; }
    bool DiamondFishEnabled() const override { return false; }
    int UnlockedCoinFishCount() const override { return 1; }
    long long CoinCount() const override { return 0; }
    long long CheapestFishPrice() const override { return 1; }
    bool FishOwned(int) const override { return false; }
    void EnableHomeTankEntry() override {}
    void ReportGuideStep(const std::string& step) override { steps.push_back(step); }
    void ReportGuideFinish(GuideEventType eventType) override { finished.push_back(eventType); }
    int HistoryMaxFishNum() const override { return 0; }
    bool OneOffCheckTriggered(const std::string&) const override { return false; }
    int AllFinishedLevelCount() const override { return 1; }

    bool secondAquarium = false;
    bool bingo = false;
    std::vector<std::string> steps;
    std::vector<GuideEventType> finished;
};

using Result = GuideFinishResultType;
using Event = GuideEventType;

class GuideCtrlTest : public EngineTest {
protected:
    // Rows of one event sit next to each other: 1 leads to 2 and 30 to 31, while 10, 12 and 13 are
    // three events of one step. The manager is a singleton, so a second GuideCtrl made in a test
    // reads the same rows.
    GuideCtrlTest() {
        GuideConfigMgr::Instance().LoadRows({
            Step(1, Event::EnterFishing, Result::JustOneStep),
            Step(2, Event::EnterFishing, Result::WholeEventWithoutNext),
            Step(10, Event::EnterFishShop, Result::WholeEventWithoutNext),
            Step(12, Event::EnterFishShopBuyUI, Result::WholeEventWithoutNext),
            Step(13, Event::BuyFish, Result::WholeEventWithoutNext),
            Step(30, Event::ChangeTank, Result::JustOneStep, 15),
            Step(31, Event::ChangeTank, Result::WholeEventWithoutNext),
            Step(40, Event::EnterMiniGameBingoUI, Result::WholeEventWithoutNext, 7),
        });
        guide.SetHost(&host);
    }

    // FinishGuideStep itself moves on to the next step, so the loop needs no step number. From
    // step 1 the first call returns JustOneStep and makes 2 current, and the second returns
    // WholeEventWithoutNext and ends the loop.
    void RunEvent(int firstStep) {
        guide.StartGuideStep(firstStep);
        while (guide.FinishGuideStep() == Result::JustOneStep) {
        }
    }

    // Declared before the controller that points to it, so it is destroyed after it.
    FakeHost host;
    GuideCtrl guide;
};

TEST_F(GuideCtrlTest, AnEventRunsStepByStepAndEndsOnce) {
    // Finishing with no current step returns the same result as the end of an event, which keeps a
    // loop like RunEvent from spinning, and it leaves the record empty.
    EXPECT_EQ(guide.FinishGuideStep(), Result::WholeEventWithoutNext);
    EXPECT_TRUE(guide.GetRecord().stepStates.empty());

    guide.StartGuideStep(1);
    EXPECT_TRUE(guide.IsGuidingNow());
    EXPECT_EQ(guide.CurrentEventType(), Event::EnterFishing);
    // State 1 means started but not finished; the saved text further down shows 2 for a finished
    // step.
    EXPECT_EQ(guide.StepState(1), 1);
    EXPECT_EQ(guide.FinishGuideStep(), Result::JustOneStep);
    EXPECT_EQ(guide.CurrentStepID(), 2);
    EXPECT_TRUE(guide.IsGuidingNow());
    // Half way through an event there is nothing to save and no finish to report yet; both come
    // with step 2.
    EXPECT_FALSE(guide.IsNeedSave());
    EXPECT_TRUE(host.finished.empty());

    // Set in the middle of the event to show that its end resets the delay to 0.
    guide.DelayBeforeShowGuide(1.4f);
    EXPECT_EQ(guide.FinishGuideStep(), Result::WholeEventWithoutNext);
    EXPECT_EQ(guide.CurrentStepID(), 0);
    EXPECT_FALSE(guide.IsGuidingNow());
    EXPECT_TRUE(guide.IsNeedSave());
    EXPECT_EQ(guide.DelayBeforeShowGuide(), 0);
    EXPECT_EQ(host.finished, std::vector<Event>{Event::EnterFishing});
    EXPECT_TRUE(guide.CheckFinishedByEventType(Event::EnterFishing));
    // An event without rows counts as finished.
    EXPECT_TRUE(guide.CheckFinishedByEventType(Event::RewardFish));
}

TEST_F(GuideCtrlTest, ACancelFreesInputAndNoCurrentStepShowsNothing) {
    guide.StartGuideStep(30);
    guide.CancelGuide();
    EXPECT_FALSE(guide.IsGuidingNow());
    EXPECT_EQ(guide.CurrentEventType(), Event::None);
    EXPECT_FALSE(guide.GetGuideStepData(guide.CurrentStepID()).has_value());
    // A cancel clears the current step but not its record, so step 30 still reads as started.
    EXPECT_EQ(guide.StepState(30), 1);
    ASSERT_TRUE(guide.GetGuideStepData(31).has_value());
    EXPECT_EQ(guide.GetGuideStepData(31)->configData.ID, 31);
}

TEST_F(GuideCtrlTest, OnlyWholeFinishedEventsAndUnknownStepsAreWritten) {
    // Step 900 has no row in the table. Its entry must survive a load and a save unchanged, ahead
    // of the new ones.
    guide.RecoverSaveData(R"({"Version":1,"stepStates":[{"id":900,"state":1}]})");
    RunEvent(1);
    // Finishes step 30 but leaves step 31 open, so the ChangeTank event is incomplete and neither
    // of its steps may appear in the text.
    guide.StartGuideStep(30);
    guide.FinishGuideStep();
    const std::optional<std::string> text = guide.SaveContent();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, R"({"Version":1,"stepStates":[{"id":900,"state":1},{"id":1,"state":2},{"id":2,"state":2}]})");

    // A second controller with no host stands in for the next launch: whatever it knows of the
    // guide comes from the saved text.
    GuideCtrl restarted;
    restarted.RecoverSaveData(*text);
    EXPECT_TRUE(restarted.CheckFinishedByEventType(Event::EnterFishing));
    EXPECT_EQ(restarted.StepState(30), 0);
}

TEST_F(GuideCtrlTest, AFishShopLeftHalfWayStartsAgain) {
    EXPECT_FALSE(guide.RecoverSaveData("  "));
    // Steps 10 and 12 were finished but 13 was only started, so loading sets the first two back to
    // 0 to let the shop guide run from its beginning. This changes the loaded record, hence the
    // need to save.
    EXPECT_TRUE(guide.RecoverSaveData(
        R"({"Version":1,"stepStates":[{"id":10,"state":2},{"id":12,"state":2},{"id":13,"state":1}]})"));
    EXPECT_EQ(guide.StepState(10), 0);
    EXPECT_EQ(guide.StepState(12), 0);
    EXPECT_EQ(guide.StepState(13), 1);
    EXPECT_TRUE(guide.IsNeedSave());
}

TEST_F(GuideCtrlTest, AnUnreadableRecordIsKeptUntilAnEventEnds) {
    guide.RecoverSaveData("{not json");
    EXPECT_TRUE(guide.GetRecord().stepStates.empty());
    // No content is offered while the loaded text could not be read, so there is nothing to
    // replace it with. Ending an event makes the new record count.
    EXPECT_FALSE(guide.SaveContent().has_value());
    RunEvent(1);
    ASSERT_TRUE(guide.SaveContent().has_value());
}

TEST_F(GuideCtrlTest, EventQueriesFollowTheirOrder) {
    EXPECT_EQ(guide.GetEventTypeInHome(), Event::EnterFishing);
    RunEvent(1);
    // The second aquarium is locked, so the tank guide is skipped for the bingo's.
    host.bingo = true;
    EXPECT_EQ(guide.GetEventTypeInHome(), Event::EnterMiniGameBingoUI);
    // Bingo is still on, so this shows that the tank guide comes first once the aquarium is open.
    host.secondAquarium = true;
    EXPECT_EQ(guide.GetEventTypeInHome(), Event::ChangeTank);
    EXPECT_EQ(host.steps, (std::vector<std::string>{"GuideStep_1", "GuideStep_5"}));

    // Level 15 is the unlock level of step 30, yet the tank guide is not offered in a level; level
    // 7 finds the bingo row.
    EXPECT_EQ(guide.GetEventTypeInMainLevel(15), Event::None);
    EXPECT_EQ(guide.GetEventTypeInMainLevel(7), Event::EnterMiniGameBingoUI);
    // Rows without an unlock level carry 0, so level 0 must not match them.
    EXPECT_EQ(guide.GetEventTypeInMainLevel(0), Event::None);
    // The event passed in comes back only while it is unfinished: EnterFishing was run above,
    // ChangeTank was not.
    EXPECT_EQ(guide.GetEventTypeInFishing(Event::EnterFishing), Event::None);
    EXPECT_EQ(guide.GetEventTypeInFishing(Event::ChangeTank), Event::ChangeTank);
    EXPECT_EQ(guide.GetEventTypeInFishShop(), Event::EnterFishShopBuyUI);
}

// A step that goes on must be followed by a step of its event, or the invisible blocker stays; every shipped event
// then runs from its first step to a step that ends it.
TEST(GuideTables, EveryShippedEventEndsOnItsLastStep) {
    std::ifstream file(std::string(VELMORA_TABLES_DIR) + "/GuideConfig.csv");
    std::stringstream text;
    text << file.rdbuf();
    const std::vector<GuideConfig> rows = ConfigTableRows::FromCsv(text.str())->As<GuideConfig>();
    // Stops here if the table was not read, since an empty one would pass the loop without a
    // check. Adding or removing a shipped row means changing this count.
    ASSERT_EQ(rows.size(), 10u);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const GuideConfig& row = rows[index];
        EXPECT_FALSE(row.Disabled);
        // The bounds test must come first, as the last row has no neighbour to read. A change of
        // EventType between neighbours marks the end of an event, so this relies on its rows being
        // adjacent.
        const bool last = index + 1 == rows.size() || rows[index + 1].EventType != row.EventType;
        if (last) {
            EXPECT_EQ(row.FinishResultType, static_cast<int>(Result::WholeEventWithoutNext)) << row.ID;
        } else {
            EXPECT_EQ(row.FinishResultType, static_cast<int>(Result::JustOneStep)) << row.ID;
            EXPECT_EQ(rows[index + 1].ID, row.ID + 1);
            // A step that leaves its event waiting may not close on a stray tap.
            EXPECT_NE(row.CloseType, static_cast<int>(GuideCloseType::PlayAndOtherClose)) << row.ID;
            EXPECT_NE(row.CloseType, static_cast<int>(GuideCloseType::CloseButtonAndOtherClose)) << row.ID;
        }
    }
}

} // namespace
} // namespace Velmora
