/*
 * Opens the seven-day reward window on a made-up week and checks which buttons it offers and what
 * a claim pays. The record's callbacks stand in for the game: they answer from the fixture's day,
 * claim flag and progress, and note each claim, coin flight and fish in lists. They read those
 * fields when called, so a test sets up the next case by changing the fields before opening again.
 * The lists are not cleared between openings, so later expectations include earlier claims.
 */
#include <memory>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "economy/views/DailyRewardUI.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "startup/MainSceneTest.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {
namespace {

/// The seven-day window over the main scene with a week whose fourth day, today, is a fish.
class DailyRewardWindowTest : public MainSceneTest {
protected:
    static DailyRewardUI* Daily() { return dynamic_cast<DailyRewardUI*>(Window(Id::DailyRewardUI)); }

    // The callbacks hold a pointer to the fixture, so they must not be called after it is gone.
    std::shared_ptr<DailyRewardUIData> Record() {
        auto record = std::make_shared<DailyRewardUIData>();
        record->getDailyRewardData = [] {
            std::vector<DailyRewardConfig> rows;
            for (int day = 1; day <= 7; ++day) {
                // Day 5 gives 500 coins and no fish; day 4 gives fish 40001 and 0 coins.
                rows.push_back({100 + day, day, 1, day == 4 ? 0 : 100 * day, day == 4 ? 40001 : 0, 0});
            }
            return rows;
        };
        // With today at 4, days 1 to 3 are finished, 4 is claimable until claimed, and 5 to 7 lie
        // ahead.
        record->getState = [this](int day) {
            return day < today    ? DailyRewardDayState::eFinished
                   : day == today ? (claimedToday ? DailyRewardDayState::eFinished : DailyRewardDayState::eClaimable)
                                  : DailyRewardDayState::eFuture;
        };
        record->isToday = [this](int day) { return day == today; };
        record->dailyRewardClaimState = [this] { return progress; };
        record->isVideoOpen = [] { return true; };
        record->isVideoReady = [] { return true; };
        // Progress stays as it was; the test sets it by hand.
        record->recieveDailyReward = [this](bool byVideo) {
            claims.push_back(byVideo);
            claimedToday = true;
        };
        // Only the amount is kept; the passed Action is never run.
        record->onFlyCoin = [this](Node*, Node*, int amount, Action<>, float, int) { flown.push_back(amount); };
        record->showFishUI = [this](std::shared_ptr<DailyRewardFishUIData> fish) { fishes.push_back(fish->fishId); };
        return record;
    }

    void Open() {
        GameViewController::Instance().ShowView(Id::DailyRewardUI, Record());
        ASSERT_TRUE(RunUntil([] { return TakesInput(Id::DailyRewardUI); }, 5));
    }

    static bool Shown(const Handle<Button>& button) { return button && button->GetNode().IsActiveInHierarchy(); }

    int today = 4;
    bool claimedToday = false;
    DailyRewardClaimProgress progress = DailyRewardClaimProgress::Init;
    std::vector<bool> claims;
    std::vector<int> flown;
    std::vector<int> fishes;
};

// A fish day's collect claims once and hands the fish on, flying nothing; a coin day's video claim flies the doubled
// coins; a day claimed plainly still offers the video alone, and one claimed both ways offers nothing.
TEST_F(DailyRewardWindowTest, TodaysClaimPaysItsRewardOnceAndTheButtonsFollowTheProgress) {
    StartToMainScene();
    Open();
    EXPECT_TRUE(Shown(Daily()->collectBtn));
    EXPECT_TRUE(Shown(Daily()->doubleBtn));
    DailyRewardUI* window = Daily();
    Press(Id::DailyRewardUI, "Window/Panel/Content/Collect");
    // A second claim straight on the window, past the button, must add nothing to the lists.
    window->Claim(false);
    EXPECT_EQ(claims, std::vector<bool>{false});
    EXPECT_EQ(fishes, std::vector<int>{40001});
    EXPECT_TRUE(flown.empty());
    ASSERT_TRUE(RunUntil([] { return Gone(Id::DailyRewardUI); }, 5));

    today = 5;
    claimedToday = false;
    Open();
    Press(Id::DailyRewardUI, "Window/Panel/Content/Double");
    EXPECT_EQ(claims, (std::vector<bool>{false, true}));
    // Day 5's 500 coins, doubled.
    EXPECT_EQ(flown, std::vector<int>{1000});
    ASSERT_TRUE(RunUntil([] { return Gone(Id::DailyRewardUI); }, 5));

    // The day reads claimable again, so progress alone decides which buttons show.
    claimedToday = false;
    progress = DailyRewardClaimProgress::NormalOnly;
    Open();
    EXPECT_FALSE(Shown(Daily()->collectBtn));
    EXPECT_TRUE(Shown(Daily()->doubleBtn));
    GameViewController::Instance().CloseView(Id::DailyRewardUI);
    ASSERT_TRUE(RunUntil([] { return Gone(Id::DailyRewardUI); }, 5));

    progress = DailyRewardClaimProgress::Both;
    Open();
    EXPECT_FALSE(Shown(Daily()->collectBtn));
    EXPECT_FALSE(Shown(Daily()->doubleBtn));
}

} // namespace
} // namespace Velmora
