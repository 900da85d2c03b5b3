#include "aquarium/views/AquariumUI.h"
#include "aquarium/views/CommonBgRoot.h"
#include "events/logic/MiniGamePuzzleCtrl.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"
#include "startup/MainSceneTest.h"
#include "tools/logic/GuideCtrl.h"
#include "tools/views/guide/GuideUI.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {
namespace {

/// Home's pop-up queue and the windows over home, in the running game over the shipped pack.
class HomeQueueTest : public MainSceneTest {
protected:
    static GuideUI* Guide() {
        return TvUIMgr::Instance() ? dynamic_cast<GuideUI*>(TvUIMgr::Instance()->GuideUI()) : nullptr;
    }
};

// The first home visit's guide is running when a level-up falls due: the queue's level-up step ends the guide and
// takes its window away before it opens its own, so that no guide waits under the level-up's window.
TEST_F(HomeQueueTest, AStepOtherThanTheGuideEndsARunningGuideFirst) {
    StartToMainScene();
    ASSERT_TRUE(RunUntil(
        [] {
            const GuideUI* guide = Guide();
            return guide && guide->HasStep() && guide->IsBlocking();
        },
        15));
    ASSERT_EQ(GuideCtrl::Instance().CurrentEventType(), GuideEventType::EnterFishing);

    GameCtrl::Instance()->PlayerInfo()->AddExp(100000, false);
    ASSERT_TRUE(GameCtrl::Instance()->PlayerInfo()->CheckCanLevelUp());
    EXPECT_TRUE(GameViewController::Instance().HomeUIOneByOne());
    EXPECT_EQ(GuideCtrl::Instance().CurrentEventType(), GuideEventType::None);
    ASSERT_TRUE(RunUntil([] { return Ready(Id::LevelUpDialog); }, 10));
    EXPECT_FALSE(Guide() && Guide()->HasStep());
}

// The calendar covers the live aquarium, which rests while it is open and swims again once home shows.
TEST_F(HomeQueueTest, TheCalendarPausesTheAquariumBehindIt) {
    StoreText("Guide", R"({"Version":1,"stepStates":[{"id":1,"state":2},{"id":2,"state":2},{"id":3,"state":2},)"
                       R"({"id":4,"state":2},{"id":5,"state":2},{"id":6,"state":2},{"id":7,"state":2},)"
                       R"({"id":8,"state":2},{"id":9,"state":2},{"id":10,"state":2}]})");
    StartToMainScene();
    // A player with a win is asked for a rating first.
    ASSERT_TRUE(RunUntil([] { return Ready(Id::RateUsUI); }, 15));
    Window(Id::RateUsUI)->CloseView();
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::HomeUI); }, 15));
    const AquariumUI* aquarium = CommonBgRoot::Instance() ? CommonBgRoot::Instance()->Aquarium() : nullptr;
    ASSERT_NE(aquarium, nullptr);
    EXPECT_FALSE(aquarium->IsPaused());

    GameViewController::Instance().ShowDailyChallengeUI();
    ASSERT_TRUE(RunUntil([] { return Ready(Id::DailyChallengeUI); }, 10));
    RunSeconds(0.5f);
    EXPECT_TRUE(aquarium->IsPaused());

    Window(Id::DailyChallengeUI)->CloseView();
    ASSERT_TRUE(RunUntil([] { return Gone(Id::DailyChallengeUI) && TakesInput(Id::HomeUI); }, 10));
    EXPECT_FALSE(aquarium->IsPaused());
}

// A puzzle cycle that is due but cannot start (no picture of the table can be played) opens nothing, so no window's
// close would resume the queue: the queue goes on with its next steps to its end.
TEST_F(HomeQueueTest, APuzzleThatCannotStartLeavesTheQueueGoingOn) {
    StoreText("Guide", R"({"Version":1,"stepStates":[{"id":1,"state":2},{"id":2,"state":2},{"id":3,"state":2},)"
                       R"({"id":4,"state":2},{"id":5,"state":2},{"id":6,"state":2},{"id":7,"state":2},)"
                       R"({"id":8,"state":2},{"id":9,"state":2},{"id":10,"state":2}]})");
    StartToMainScene();
    // The rating prompt comes before the puzzle's step; meanwhile the puzzle falls due with nothing to show.
    ASSERT_TRUE(RunUntil([] { return Ready(Id::RateUsUI); }, 15));
    MiniGamePuzzleCtrl& puzzle = *GameCtrl::Instance()->MiniGamePuzzle();
    puzzle.SetFinishedLevelSource([] { return 1000; });
    puzzle.LoadConfigData({});
    ASSERT_TRUE(puzzle.GetPuzzleDataInHome().willStartNewPuzzle);

    Window(Id::RateUsUI)->CloseView();
    ASSERT_TRUE(RunUntil([] { return TakesInput(Id::HomeUI); }, 10));
    RunSeconds(1);
    EXPECT_TRUE(Gone(Id::MiniGamePuzzleEnableUI));
    // The queue's end shows the play button's new-deal tip.
    const Node* tip = Window(Id::HomeUI)->GetNode().Find("Window/Bottom/Play/NewDeal");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->IsActiveSelf());
}

} // namespace
} // namespace Velmora
