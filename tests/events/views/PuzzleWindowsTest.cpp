/*
 * Runs the puzzle windows against real puzzle and rotation controllers, under a virtual clock and
 * a small set of feature rows. The fixture starts a cycle and fills a shared record whose
 * callbacks only count or store what a window asks for. A test typically adds fragments, opens the
 * window, lets its routine run until a condition holds, and then compares the window, the
 * controller and the recorded calls. The unlock window and the fish reward item are instantiated
 * on their own, with local counters.
 */
#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "data/config/FeatureConfigMgr.h"
#include "data/config/TextConfigManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "events/logic/MiniGameOneByOneCtrl.h"
#include "events/logic/MiniGamePuzzleCtrl.h"
#include "events/views/MiniGamePuzzleEnableUI.h"
#include "events/views/MiniGamePuzzleUI.h"
#include "events/views/StarRewardCycleFishItem.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

/// The puzzle windows from the shipped pack over a running puzzle, their records filled as the window controller
/// fills them, with the actions counted.
class PuzzleWindowsTest : public SaveTest {
protected:
    PuzzleWindowsTest() {
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        Clock::SetFixedZone(0);
        // Time is pinned before the cycle starts, so the cycle's dates do not depend on the
        // machine. The clock is global, which is why the destructor hands it back to the system.
        Clock::SetVirtual(DateTime::FromUnixSeconds(1767225600));
        FeatureConfigMgr::LoadRows({{"MiniGamePuzzle_EnableLevel", "5"},
                                    {"MiniGamePuzzle_DisableTemporary", "0"},
                                    {"MiniGamePuzzle_DurationTime", "259200"},
                                    {"MiniGamePuzzle_CDTime", "86400"},
                                    {"MiniGamePuzzle_NInMInfoFromLevel", "2,3"}},
                                   true);
        puzzle.SetRotation(&rotation);
        // Five finished levels exactly meet the enable level of 5 set above.
        puzzle.SetFinishedLevelSource([] { return 5; });
        // The thresholds are 12, 24 and 36 fragments. The first two open chests with the two
        // reward lists, each holding two items split by "|", and the third completes the picture
        // and offers fish 40003.
        puzzle.SetPictureTable({{25001, "12,24,36", "20001-500|20004-5", "20001-800|20004-10", 40003, "1,6,15,31,36",
                                 "fish_icon_40003", "puzzle_25001"}});
        puzzle.Init(nullptr);
        rotation.Init(nullptr);
        EXPECT_TRUE(puzzle.StartNewMiniGameCycle());
        // The record holds a plain pointer to the puzzle, and its callbacks capture this fixture.
        // A window using the record must therefore be destroyed before the fixture, as the tests
        // do at their end.
        record->puzzleCtrl = &puzzle;
        record->showClaimUI = [this](std::vector<CommonRewardItemData> rewards) { claims.push_back(rewards); };
        record->claimFishAction = [this](int fishId) { fishClaims.push_back(fishId); };
        record->playAction = [this] { ++plays; };
        record->oneOffCheckTriggered = [](OneOffEventType) { return true; };
    }
    ~PuzzleWindowsTest() override {
        Clock::UseSystem();
        Clock::UseSystemZone();
    }

    // Hands over the record before AfterOpen, so the window has its data when it opens. Returns
    // null if the prefab or its component is absent, so callers assert on the result before using
    // it.
    MiniGamePuzzleUI* Open() {
        Node* root = Assets::Instantiate("events/MiniGamePuzzleUI");
        EXPECT_NE(root, nullptr);
        MiniGamePuzzleUI* window = root ? root->GetComponent<MiniGamePuzzleUI>() : nullptr;
        if (window) {
            window->InitExternalData(record);
            window->SetIsTop(true);
            window->AfterOpen();
        }
        return window;
    }

    // Declared before the puzzle, which keeps a pointer to it: members are destroyed in reverse
    // order, so the rotation outlives the puzzle.
    MiniGameOneByOneCtrl rotation;
    MiniGamePuzzleCtrl puzzle;
    std::shared_ptr<MiniGamePuzzleUIData> record = std::make_shared<MiniGamePuzzleUIData>();
    std::vector<std::vector<CommonRewardItemData>> claims;
    std::vector<int> fishClaims;
    int plays = 0;
};

TEST_F(PuzzleWindowsTest, NewFragmentsAreShownAndBothReachedChestsAreClaimedInTurn) {
    // Passing true leaves the fragments in the cache, where they wait for the window's routine to
    // place them. 24 fragments reach both the 12 and the 24 threshold in one go.
    puzzle.BD_AddFragment(24, true);
    MiniGamePuzzleUI* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(puzzle.GetFragmentCountOnlyCache(), 24) << "placed only by the routine";
    // The chests are claimed over several frames, so the test runs the engine until both claims
    // arrive, for at most 20 seconds.
    ASSERT_TRUE(RunUntil([&] { return claims.size() == 2; }, 20));
    EXPECT_EQ(puzzle.GetRewardClaimedCount(), 2);
    EXPECT_EQ(puzzle.GetFragmentCount(false), 24);
    EXPECT_EQ(puzzle.GetFragmentCountOnlyCache(), 0);
    ASSERT_EQ(claims[0].size(), 2u);
    EXPECT_EQ(claims[0][0].Count, 500);
    EXPECT_EQ(claims[1][0].Count, 800);
    // The extra time gives the routine a chance to claim again, which the unchanged count then
    // rules out.
    RunSeconds(2);
    EXPECT_EQ(claims.size(), 2u) << "no chest pays twice";
    // One slot is active for each placed fragment, so the active children must match the 24 in the
    // progress text.
    int shown = 0;
    for (Node* slot : window->slotRoot->Children()) {
        shown += slot->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 24);
    EXPECT_EQ(window->progressText->text, "24/36");
    window->GetNode().DestroyImmediately();
}

TEST_F(PuzzleWindowsTest, AWholePictureOffersItsFishInPlaceOfPlay) {
    puzzle.BD_AddFragment(36, true);
    MiniGamePuzzleUI* window = Open();
    ASSERT_NE(window, nullptr);
    // The buttons are locked while the window plays its steps, so the test waits for the lock to
    // clear as well as for the fish before it clicks.
    ASSERT_TRUE(RunUntil([&] { return window->FinalFishReady() && !window->GetCurrentButtonLockState(); }, 20));
    // The two chests at 12 and 24 are still paid on the way to 36. The last threshold adds no
    // third claim, because its fish is claimed through the button.
    EXPECT_EQ(claims.size(), 2u);
    EXPECT_FALSE(window->closeButton->GetNode().IsActiveSelf());
    EXPECT_EQ(window->playLabel->text, TextConfigManager::Instance().GetText("Puzzle_PuzzleUI_ClaimBtn"));
    EXPECT_TRUE(window->finishedImage->GetNode().IsActiveSelf());
    window->playButton->Click();
    EXPECT_EQ(plays, 0);
    EXPECT_THAT(fishClaims, testing::ElementsAre(40003));
    window->GetNode().DestroyImmediately();
}

TEST_F(PuzzleWindowsTest, PlayStartsALevelWhileThePictureIsUnfinished) {
    // Three fragments stay below the first threshold of 12, so no chest may be claimed and the
    // picture stays unfinished.
    puzzle.BD_AddFragment(3, false);
    MiniGamePuzzleUI* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !window->GetCurrentButtonLockState(); }, 5));
    EXPECT_TRUE(window->closeButton->GetNode().IsActiveSelf());
    EXPECT_EQ(window->playLabel->text, TextConfigManager::Instance().GetText("Puzzle_PuzzleUI_PlayBtn"));
    window->playButton->Click();
    EXPECT_EQ(plays, 1);
    EXPECT_TRUE(claims.empty());
    window->GetNode().DestroyImmediately();
}

// The same play button is clicked in both rounds; isFirstEnable alone decides whether it runs the
// close action or the OK action.
TEST_F(PuzzleWindowsTest, TheFirstUnlockWindowOnlyClosesAndLaterOnesOpenThePuzzle) {
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first" : "later");
        Node* root = Assets::Instantiate("events/MiniGamePuzzleEnableUI");
        ASSERT_NE(root, nullptr);
        auto* window = root->GetComponent<MiniGamePuzzleEnableUI>();
        int oks = 0;
        int closes = 0;
        MiniGamePuzzleEnableUIData data;
        data.isFirstEnable = first;
        data.OkBtnAction = [&] { ++oks; };
        data.CloseBtnAction = [&] { ++closes; };
        window->InitExternalData(data);
        window->AfterOpen();
        window->playButton->Click();
        EXPECT_EQ(oks, first ? 0 : 1);
        EXPECT_EQ(closes, first ? 1 : 0);
        root->DestroyImmediately();
    }
}

TEST_F(PuzzleWindowsTest, AFishRewardTakesTapsOnlyWhileLockedAndTouchable) {
    struct Case {
        RewardClaimState state;
        bool taps, glows, checked;
    };
    // Opening is the state with none of the three signs: not interactable, no glow and no check
    // mark.
    for (const Case& c :
         {Case{RewardClaimState::Lock, true, false, false}, Case{RewardClaimState::Unlock, false, true, false},
          Case{RewardClaimState::Claimed, false, false, true}, Case{RewardClaimState::Opening, false, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Node* root = Assets::Instantiate("events/StarRewardFish");
        ASSERT_NE(root, nullptr);
        auto* item = root->GetComponent<StarRewardCycleFishItem>();
        ASSERT_NE(item, nullptr);
        int taps = 0;
        item->InitWithAction([&] { ++taps; });
        item->SetData(35, 40003, c.state);
        EXPECT_EQ(item->costText->text, "35");
        EXPECT_EQ(item->button->interactable, c.taps);
        EXPECT_EQ(item->unlockEffect->IsActiveSelf(), c.glows);
        EXPECT_EQ(item->checkMark->IsActiveSelf(), c.checked);
        // One click comes before touch is switched off and one after, and only the first may
        // count. The total of 1 is expected in all four states, including those whose button is
        // not interactable, so the second click is stopped by SetTouchEnable.
        item->button->Click();
        item->SetTouchEnable(false);
        item->button->Click();
        EXPECT_EQ(taps, 1) << "a disabled item ignores its button";
        root->DestroyImmediately();
    }
}

} // namespace
} // namespace Velmora
