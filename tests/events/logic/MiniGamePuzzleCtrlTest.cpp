/*
 * Plays puzzle cycles against a MiniGameOneByOneCtrl that lets the puzzle and a fake bingo run in
 * turn. Feature values come from rows loaded in Start, the number of won levels from the wins
 * field and the time from a virtual clock in a fixed zone. Starting a cycle picks a picture,
 * orders its fragments and sets its end; levels then add fragments, and TryFinishedCurPuzzle
 * closes a picture that is full or out of time. Steps reached by then can still be claimed, one
 * call each.
 */
#include "events/logic/MiniGamePuzzleCtrl.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveLoadMgr.h"
#include "engine/core/Clock.h"
#include "events/logic/MiniGameOneByOneCtrl.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

// Both are in seconds: three days of play and one day of cooldown.
constexpr int kDuration = 259200;
constexpr int kCoolDown = 86400;

std::vector<MiniGamePuzzleConfig> Pictures() {
    // "12,24,36" holds the fragment totals at which the three steps are reached, and "1,6,15" the
    // key areas in which a fragment order has to begin and end.
    return {{25001, "12,24,36", "20001-500", "20001-800", 40003, "1,6,15", "", "puzzle_25001"},
            {25002, "12,24,36", "20001-600", "20001-900", 40004, "3,8,20", "", "puzzle_25002"},
            {25003, "12,24,36", "20001-700", "20001-900", 40005, "2,11,18", "", "puzzle_25003"}};
}

/// A bingo stand-in whose state the test sets.
struct FakeBingo : IMiniGameImplement {
    bool CheckEnable() const override { return true; }
    MiniGameState GetMiniGameState() const override { return state; }
    // Reports success without touching the state, so a test has to set HasFinished itself to pass
    // the turn back to the puzzle.
    bool StartNewMiniGameCycle() override { return true; }
    MiniGameState state = MiniGameState::NotStart;
};

class PuzzleTest : public SaveTest {
protected:
    PuzzleTest() {
        // With an offset of zero, local four o'clock is 04:00 UTC on whatever machine runs the
        // tests.
        Clock::SetFixedZone(0);
        Clock::SetVirtual(DateTime::FromUnixSeconds(1767225600)); // 2026-01-01 00:00 UTC
        Start();
    }
    ~PuzzleTest() override {
        Clock::UseSystem();
        Clock::UseSystemZone();
    }

    // The old puzzle goes before the rotation it points to. The new pair is wired completely, with
    // rows, turn order, win source and pictures in place, before either Init runs.
    void Start() {
        puzzle.reset();
        rotation.reset();
        FeatureConfigMgr::LoadRows({{"MiniGamePuzzle_EnableLevel", "5"},
                                    {"MiniGamePuzzle_DisableTemporary", "0"},
                                    {"MiniGamePuzzle_DurationTime", std::to_string(kDuration)},
                                    {"MiniGamePuzzle_CDTime", std::to_string(kCoolDown)},
                                    {"MiniGamePuzzle_NInMInfoFromLevel", "1,3"}},
                                   true);
        rotation = std::make_unique<MiniGameOneByOneCtrl>();
        rotation->Register(MiniGameOneByOneType::Bingo, &bingo);
        puzzle = std::make_unique<MiniGamePuzzleCtrl>();
        puzzle->SetRotation(rotation.get());
        // The lambda reads wins at the time of the call, so a test locks or unlocks the puzzle by
        // assigning the field: 4 is too few, 5 is enough.
        puzzle->SetFinishedLevelSource([this] { return wins; });
        puzzle->SetPictureTable(Pictures());
        puzzle->Init(nullptr);
        rotation->Init(nullptr);
    }

    // Hides the fixture's Restart, which therefore needs its qualified name below, or this would
    // call itself. Tests that plant their own text call SaveTest::Restart directly, because this
    // one saves the live record first.
    void Restart() {
        SaveLoadMgr::Instance().SaveAll();
        puzzle.reset();
        rotation.reset();
        SaveTest::Restart();
        Start();
    }

    int wins = 5;
    FakeBingo bingo;
    // Members are destroyed in reverse order: the puzzle first, then the rotation it uses, then
    // the bingo registered there.
    std::unique_ptr<MiniGameOneByOneCtrl> rotation;
    std::unique_ptr<MiniGamePuzzleCtrl> puzzle;
};

TEST_F(PuzzleTest, ThePuzzleGoesFirstAndTheBingoOnlyOnceThePuzzleHasFinished) {
    wins = 4;
    EXPECT_FALSE(puzzle->CheckWillEnterNewPuzzle()) << "locked";
    wins = 5;
    EXPECT_TRUE(rotation->CheckNewMiniGameCycleAvailable(MiniGameOneByOneType::Puzzle));
    EXPECT_FALSE(rotation->CheckNewMiniGameCycleAvailable(MiniGameOneByOneType::Bingo));
    ASSERT_TRUE(puzzle->CheckWillEnterNewPuzzle());
    ASSERT_TRUE(puzzle->StartNewMiniGameCycle());
    EXPECT_EQ(rotation->GetRecord().curType, 1);
    EXPECT_EQ(puzzle->GetRecord().currentPuzzleId, 25001);
    EXPECT_FALSE(rotation->CheckNewMiniGameCycleAvailable(MiniGameOneByOneType::Bingo));

    Clock::Advance(puzzle->GetActivityDurationTime() + kCoolDown + 1);
    puzzle->TryFinishedCurPuzzle();
    EXPECT_EQ(puzzle->GetRecord().miniGameState, 30);
    EXPECT_TRUE(rotation->CheckNewMiniGameCycleAvailable(MiniGameOneByOneType::Bingo));
    // The cooldown has passed, as the same check succeeds below with no more time added; what
    // holds the puzzle back here is the bingo's turn.
    EXPECT_FALSE(puzzle->CheckWillEnterNewPuzzle());

    rotation->SetCurMiniGameType(MiniGameOneByOneType::Bingo);
    bingo.state = MiniGameState::HasFinished;
    ASSERT_TRUE(puzzle->CheckWillEnterNewPuzzle());
    ASSERT_TRUE(puzzle->StartNewMiniGameCycle());
    // The next picture follows although the first one ran out of time unfinished.
    EXPECT_EQ(puzzle->GetRecord().currentPuzzleId, 25002);
    EXPECT_EQ(puzzle->GetEndedPuzzleCount(), 1);
}

TEST_F(PuzzleTest, ACycleEndsTheDurationAfterTheFirstLocalFourOClock) {
    const std::int64_t midnight = 1767225600;
    // At 03:59:59 the first four o'clock is 1 s away, giving 259201. At 04:00:00 it counts as
    // reached, giving 259200. One second later the next one is 86399 s away, giving 345599.
    for (const auto& [offset, expected] : std::vector<std::pair<int, std::int64_t>>{
             {4 * 3600 - 1, kDuration + 1}, {4 * 3600, kDuration}, {4 * 3600 + 1, kDuration + 86399}}) {
        Clock::SetVirtual(DateTime::FromUnixSeconds(midnight + offset));
        Start();
        ASSERT_TRUE(puzzle->StartNewMiniGameCycle());
        EXPECT_EQ(puzzle->GetActivityDurationTime(), expected) << offset;
    }
}

TEST_F(PuzzleTest, TheFragmentOrderIsEveryIdOnceBetweenTwoKeyAreas) {
    // A single order could meet the rule by chance, so twenty fresh cycles are checked.
    for (int run = 0; run < 20; ++run) {
        Start();
        ASSERT_TRUE(puzzle->StartNewMiniGameCycle());
        std::vector<int> order = puzzle->GetRecord().fragmentIdOrderList;
        ASSERT_EQ(order.size(), 36u);
        const std::vector<int> keys = {1, 6, 15};
        EXPECT_THAT(keys, testing::Contains(order.front()));
        EXPECT_THAT(keys, testing::Contains(order.back()));
        EXPECT_NE(order.front(), order.back());
        // Sorting destroys the order, so the two ends are checked first. Afterwards a missing or
        // repeated id shows up as a difference from 1 to 36.
        std::sort(order.begin(), order.end());
        std::vector<int> ids(36);
        std::iota(ids.begin(), ids.end(), 1);
        EXPECT_EQ(order, ids);
    }
}

TEST_F(PuzzleTest, PacingGivesTheFirstTwoLevelsAFragmentThenOneInThree) {
    ASSERT_TRUE(puzzle->StartNewMiniGameCycle());
    for (int level = 0; level < 2; ++level) {
        EXPECT_TRUE(puzzle->CheckHasFragmentOnEnterLevel());
        puzzle->OnLevelStart();
        puzzle->AddFragmentInLevel();
        puzzle->OnLevelPass();
    }
    EXPECT_EQ(puzzle->GetFragmentCount(true), 2);
    // Two passes left the window at x 2, y 2: a fresh window opens after the third.
    puzzle->OnLevelStart();
    puzzle->OnLevelPass();
    EXPECT_EQ(puzzle->GetRecord().nInMData.y, 0);
    // Two passes without a fragment force the third.
    puzzle->OnLevelStart();
    puzzle->OnLevelPass();
    puzzle->OnLevelStart();
    puzzle->OnLevelPass();
    // One fragment is due in three levels and two have gone by without, so this last level of the
    // window has to offer it.
    EXPECT_TRUE(puzzle->CheckHasFragmentOnEnterLevel());
    puzzle->OnLevelStart();
    puzzle->AddFragmentInLevel();
    // Set after the fragment was picked up, yet it still applies: the factor is read at the pass,
    // and 2 + 1 * 3 = 5.
    puzzle->SetFragmentTimesSource([] { return 3; });
    puzzle->OnLevelPass();
    EXPECT_EQ(puzzle->GetFragmentCount(true), 5) << "a tripled fragment";
}

TEST_F(PuzzleTest, AWholePictureEndsTheCycleAndStepsAreClaimedInTurn) {
    ASSERT_TRUE(puzzle->StartNewMiniGameCycle());
    // A picture holds 36 fragments; the four beyond that are dropped and not carried over.
    puzzle->BD_AddFragment(40, true);
    EXPECT_EQ(puzzle->GetFragmentCount(true), 36);
    puzzle->TryFinishedCurPuzzle();
    EXPECT_TRUE(puzzle->GetRecord().hasActivityEnded);
    EXPECT_FALSE(puzzle->CheckInActivity(true));
    // Asked with true, the check wants a cycle still being played; with false, it also accepts an
    // ended one whose rewards are unclaimed.
    EXPECT_TRUE(puzzle->CheckInActivity(false)) << "three steps reached, none claimed";
    EXPECT_FALSE(puzzle->NeedShowEndUI());
    for (int step = 0; step < 3; ++step) {
        EXPECT_TRUE(puzzle->CheckCanClaimReward());
        EXPECT_TRUE(puzzle->ClaimCurReward());
    }
    EXPECT_EQ(puzzle->GetFinishedPuzzleCount(), 1);
    EXPECT_FALSE(puzzle->ClaimCurReward());
    EXPECT_TRUE(puzzle->NeedShowEndUI());
}

TEST_F(PuzzleTest, ARestartKeepsTheCycleAndDropsOneThatDoesNotFit) {
    ASSERT_TRUE(puzzle->StartNewMiniGameCycle());
    puzzle->BD_AddFragment(4, true);
    const std::vector<int> order = puzzle->GetRecord().fragmentIdOrderList;
    Restart();
    EXPECT_EQ(puzzle->GetRecord().fragmentIdOrderList, order);
    EXPECT_EQ(puzzle->GetFragmentCount(false), 4) << "fragments won before the stop count as placed";
    EXPECT_EQ(rotation->GetRecord().curType, 1);

    nlohmann::json saved = nlohmann::json::parse(StoredText("MiniGamePuzzle").value());
    // Three ids instead of 36, one of them twice. The load drops the whole cycle and does not try
    // to repair the list.
    saved["fragmentIdOrderList"] = {1, 1, 2};
    StoreText("MiniGamePuzzle", saved.dump());
    SaveTest::Restart();
    Start();
    EXPECT_EQ(puzzle->GetRecord().currentPuzzleId, 0);
    EXPECT_FALSE(puzzle->CheckInActivity(false));

    StoreText("MiniGamePuzzle", "{not json");
    SaveTest::Restart();
    Start();
    EXPECT_EQ(puzzle->GetRecord().currentPuzzleId, 0);
    EXPECT_EQ(rotation->GetRecord().curType, 1) << "only the unreadable module starts anew";
}

TEST_F(PuzzleTest, APictureWithoutAUsableRowDoesNotStart) {
    // The row has no step rewards and a single key area, while an order needs two different ones
    // at its ends. A refused start must not take the turn either, so curType stays 0.
    puzzle->LoadConfigData({{25001, "12,24,36", "", "", 40003, "7", "", ""}});
    EXPECT_FALSE(puzzle->StartNewMiniGameCycle());
    EXPECT_EQ(puzzle->GetRecord().currentPuzzleId, 0);
    EXPECT_EQ(rotation->GetRecord().curType, 0);
}

} // namespace
} // namespace Velmora
