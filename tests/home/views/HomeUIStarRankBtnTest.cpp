/*
 * Checks the tournament entrance: the look for each state, the countdown, the timed rank refresh
 * and the rank-up animation. The fixture builds the button's nodes by hand and puts the clock
 * under test control. Init hands the button callbacks that read the fixture's fields, so a test
 * changes the tournament by assigning to them, even after Init. Run then moves the clock and the
 * frames on together, and the test reads the label, the active nodes and the counters.
 */
#include "home/views/HomeUIStarRankBtn.h"

#include <cmath>

#include "data/config/FeatureConfigMgr.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/ui/UiFixture.h"
#include "home/views/SimpleCountDown.h"

namespace Velmora {
namespace {

/// The tournament entrance on a virtual clock, over a tournament whose state and ranks the test sets.
class StarRankBtnTest : public UiTest {
protected:
    StarRankBtnTest() {
        // The clock and the feature row are set before the button exists, so it never sees the
        // system time. The interval of 5 is what the timer test counts against.
        Clock::SetVirtual(*DateTime::FromParts(2026, 3, 1, 10, 0, 0));
        FeatureConfigMgr::LoadRows({{"StarRank_Home_Rank_Refresh_Interval", "5"}}, true);
        Node* node = Node::Create("Rank", canvas);
        button = node->AddComponent<HomeUIStarRankBtn>();
        button->lockState = Node::Create("Lock", node);
        button->openState = Node::Create("Open", node);
        button->endState = Node::Create("End", node);
        button->rankChangedAnim = Node::Create("Mark", node);
        button->rank = Node::Create("RankText", node)->AddComponent<Label>();
        Node* time = Node::Create("Time", button->openState.Get());
        button->leftTime = time->AddComponent<Label>();
        button->_countDown = time->AddComponent<SimpleCountDown>();
        // The countdown writes into the same label that the button holds as leftTime, so reading
        // leftTime shows the countdown's text.
        button->_countDown->text = button->leftTime;
    }
    // The clock is global; left virtual, it would stand still for the tests that run afterwards.
    ~StarRankBtnTest() override { Clock::UseSystem(); }

    // The lambdas read the fields at each call and copy nothing at Init, so a state or rank
    // assigned later is what the button sees next.
    void Init() {
        button->Init(
            nullptr, [this] { return state; }, [this] { return left; }, [this] { return rank; },
            [this] {
                return std::pair{shownHere, shownInList};
            },
            [this] { ++starts; }, [this] { ++ends; });
    }
    void Run(float seconds) {
        // Rounds to the nearest whole frame, so that a float quotient just below a whole number
        // does not lose a frame.
        for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
            Clock::Advance(kFrame);
            RunFrames();
        }
    }
    std::string Shown() const { return button->rank->text; }
    bool Active(const Handle<Node>& node) const { return node->IsActiveSelf(); }

    HomeUIStarRankBtn* button = nullptr;
    StarRankState state = StarRankState::eOpen;
    double left = 3600;
    // 0 stands for no rank yet and -1 for no stars; both show an empty text.
    int rank = 0;
    // The places last shown at the entrance and in the list; 0 means never shown.
    int shownHere = 0;
    int shownInList = 0;
    int starts = 0;
    int ends = 0;
};

TEST_F(StarRankBtnTest, RefreshShowsTheLookTheRankAndTheMarkOfEachState) {
    struct Case {
        const char* what;
        StarRankState state;
        int rank, shownHere, shownInList;
        const char* text;
        bool mark;
        bool lock, open, end;
    };
    // Every look starts on, with a stale rank and the mark up, so that what a state leaves alone shows.
    for (const Case& each : {
             // A smaller number is a better place. With rank 3 against 7 shown here, the text
             // stays at 7 and the mark goes up; with 8 against 7 the text becomes 8 at once,
             // without a mark. An ended round shows 12 directly, whatever was shown before. Locked
             // and paused take the mark down but leave the stale text, and all three looks remain
             // on.
             Case{"open, the entrance keeps the older place", StarRankState::eOpen, 3, 7, 9, "7", true, false, true,
                  false},
             Case{"open, a worse place than shown", StarRankState::eOpen, 8, 7, 5, "8", false, false, true, false},
             Case{"open, never shown here", StarRankState::eOpen, 3, 0, 9, "", true, false, true, false},
             Case{"open, no rank yet", StarRankState::eOpen, 0, 4, 9, "", false, false, true, false},
             Case{"open, no stars", StarRankState::eOpen, -1, 4, 9, "", false, false, true, false},
             Case{"ended", StarRankState::eEndNormal, 12, 4, 20, "12", false, false, false, true},
             Case{"ended without stars", StarRankState::eEndNormal, -1, 4, 20, "", false, false, false, true},
             Case{"locked", StarRankState::eLocked, 5, 4, 9, "stale", false, true, true, true},
             Case{"paused", StarRankState::eEndAndDisableTemporary, 5, 4, 9, "stale", false, true, true, true},
         }) {
        SCOPED_TRACE(each.what);
        for (const Handle<Node>& node :
             {button->lockState, button->openState, button->endState, button->rankChangedAnim}) {
            node->SetActive(true);
        }
        button->rank->SetText("stale");
        state = each.state;
        rank = each.rank;
        shownHere = each.shownHere;
        shownInList = each.shownInList;
        Init();
        button->Refresh();
        EXPECT_EQ(Shown(), each.text);
        EXPECT_EQ(Active(button->rankChangedAnim), each.mark);
        EXPECT_EQ(Active(button->lockState), each.lock);
        EXPECT_EQ(Active(button->openState), each.open);
        EXPECT_EQ(Active(button->endState), each.end);
        EXPECT_EQ(button->LastState(), each.state);
    }
}

TEST_F(StarRankBtnTest, NothingRefreshesBeforeInit) {
    rank = 3;
    button->rank->SetText("stale");
    // Without Init there is no source for state or rank, so both calls have to return before they
    // touch the label or the last state.
    button->Refresh();
    button->RefreshRank();
    EXPECT_EQ(Shown(), "stale");
    EXPECT_EQ(button->LastState(), StarRankState::eNone);
}

TEST_F(StarRankBtnTest, TheCountdownRunsToTheEndOfTheRoundThenRefreshesAndChecksTheEnd) {
    left = 2;
    rank = 4;
    shownHere = 4;
    Init();
    button->Refresh();
    EXPECT_EQ(button->leftTime->text, "00:02");
    // The round ends while the countdown still runs; the button notices only when the two seconds
    // are up and it reads the state again.
    state = StarRankState::eEndNormal;
    Run(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(Active(button->endState)) << "the end re-reads the state";
    EXPECT_FALSE(Active(button->openState));
    // The source still answers 2 seconds left, so a countdown wrongly started again would run out
    // here and raise the count to 2.
    Run(3);
    EXPECT_EQ(ends, 1) << "the countdown ends once";
}

TEST_F(StarRankBtnTest, TheRankRefreshesEveryIntervalWhileOpenAndInitRestartsTheTimer) {
    Init();
    rank = 6;
    // Four seconds after the first Init and four after the second make eight, past the interval of
    // 5, yet nothing shows because the second Init starts from zero. Another 1.1 seconds reach
    // 5.1, and the refresh comes.
    Run(4);
    EXPECT_EQ(Shown(), "") << "the first refresh waits a whole interval";
    Init(); // a new opening of the home screen starts the interval again
    Run(4);
    EXPECT_EQ(Shown(), "");
    Run(1.1f);
    EXPECT_EQ(Shown(), "6");
    rank = 0;
    // Each further run of 5 seconds crosses exactly one more refresh, at 10 and then 15 seconds
    // after the second Init.
    Run(5);
    EXPECT_EQ(Shown(), "") << "no rank shows nothing";
    rank = 2;
    state = StarRankState::eEndNormal;
    Run(5);
    EXPECT_EQ(Shown(), "") << "only an open round refreshes";
}

TEST_F(StarRankBtnTest, TheRankUpAnimationHoldsInputSwellsThenShowsTheNewRank) {
    rank = 3;
    shownHere = 7;
    Init();
    // Rank 3 beats the 7 shown here, so Refresh keeps the old place on the label and leaves the
    // change to the animation.
    button->Refresh();
    ASSERT_EQ(Shown(), "7");
    int called = 0;
    button->StartRoutine(button->PlayAnim([&called] { ++called; }));
    // Stops close to the peak of the swell, where the scale is near 1.5 and the old rank, the lock
    // and the pending callback can be seen together. By 1.08 seconds the new rank is in and the
    // input is free.
    Run(0.78f);
    EXPECT_TRUE(Input::IsLocked());
    EXPECT_NEAR(button->rank->GetNode().Scale().x, 1.5f, 0.05f);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Shown(), "7");
    Run(0.3f);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Shown(), "3");
    EXPECT_NEAR(button->rank->GetNode().Scale().x, 1.0f, 0.01f);
    EXPECT_FALSE(Input::IsLocked());
}

} // namespace
} // namespace Velmora
