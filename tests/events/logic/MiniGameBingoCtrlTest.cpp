/*
 * Plays the bingo controller through whole cycles with a scripted card table, a virtual clock, a
 * recorded log and a puzzle that is always finished. Start() builds the rotation and the bingo
 * controller anew, and Restart() saves first and then rebuilds them, which shows what survives in
 * the save. A cycle goes from starting, through drawing balls on four cards, to finishing and
 * cooling down; TryFinishedCurBingo() is called to let it notice an end.
 */
#include "events/logic/MiniGameBingoCtrl.h"

#include <memory>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveLoadMgr.h"
#include "engine/core/Clock.h"
#include "events/logic/MiniGameOneByOneCtrl.h"
#include "services/logic/GameLogController.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

/// One round: a row with coin and diamond cells and one blank ball, a column after a blank ball, a diagonal from a
/// pre-marked centre, and the anti-diagonal paying the fish.
std::vector<MiniGameBingoConfig> Round() {
    // In the ball order 0 is a blank ball, and other values are cells counted from 1 along the
    // rows of five. So 1 to 5 is the top row, 1, 6, 11, 16, 21 the first column, and 7 the second
    // cell of the second row. The third card needs no ball for cell 13, because it is marked from
    // the start.
    return {{1, {}, {1}, 50, {1, 2}, 3, {1, 0, 2, 3, 4, 5}, 20001, 100, 20004, 2},
            {2, {}, {}, 0, {}, 0, {0, 1, 6, 11, 16, 21}, 20001, 200, 0, 0},
            {3, {13}, {}, 0, {}, 0, {1, 7, 19, 25}, 20004, 5, 0, 0},
            {4, {}, {}, 0, {}, 0, {5, 9, 13, 17, 21}, 40003, 1, 0, 0}};
}
// The length of each card's ball order. Blank balls count, so the five-cell lines of the first two
// cards take six, while the marked centre saves the third card one.
const std::vector<int> kBallsPerCard = {6, 6, 4, 5};

struct Report {
    int index, round, card, ballUsed;
    std::string event;
    int ballCount;
};

/// Keeps every bingo report.
class RecordingLog : public GameLogController {
public:
    void Logbingo(int index, int round, int card, int ballUsed, const std::string& event, int ballCount) override {
        reports.push_back({index, round, card, ballUsed, event, ballCount});
    }
    std::vector<Report> reports;
};

/// A puzzle stand-in that has always finished.
struct IdlePuzzle : IMiniGameImplement {
    bool CheckEnable() const override { return true; }
    MiniGameState GetMiniGameState() const override { return MiniGameState::HasFinished; }
    bool StartNewMiniGameCycle() override { return false; }
};

class BingoTest : public SaveTest {
protected:
    BingoTest() {
        // Set before the controllers exist, so that they see test time from their first step.
        Clock::SetVirtual(DateTime::FromUnixSeconds(1767225600));
        Start();
    }
    // The clock is shared by the whole program, so later tests would otherwise inherit the virtual
    // time.
    ~BingoTest() override { Clock::UseSystem(); }

    void Start(std::vector<MiniGameBingoConfig> table = Round(), std::string ballsPerLevel = "1,2") {
        // Bingo goes first, because it holds a plain pointer to the rotation.
        bingo.reset();
        rotation.reset();
        FeatureConfigMgr::LoadRows({{"MiniGameBingo_EnableLevel", "3"},
                                    {"MiniGameBingo_DisableTemporary", "0"},
                                    {"MiniGameBingo_DurationTime", "259200"},
                                    {"MiniGameBingo_BallPerLevel", ballsPerLevel},
                                    {"MiniGameBingo_InitBallCount", "3"},
                                    {"MiniGamePuzzle_CDTime", "86400"}},
                                   true);
        rotation = std::make_unique<MiniGameOneByOneCtrl>();
        rotation->Register(MiniGameOneByOneType::Puzzle, &puzzle);
        bingo = std::make_unique<MiniGameBingoCtrl>();
        bingo->SetRotation(rotation.get());
        // Equal to the enable level in the rows above, and bingo must already be open at that
        // level.
        bingo->SetFinishedLevelSource([] { return 3; });
        bingo->SetCardTable(std::move(table));
        bingo->SetLogController(&log);
        // The rotation, level source, card table and log are all handed over before this call.
        bingo->Init(nullptr);
        rotation->Init(nullptr);
    }

    void Restart() {
        // Must come before the controllers are dropped, while they still hold the progress to be
        // saved. The rebuild uses the default table and level list, even if the test had started
        // with others.
        SaveLoadMgr::Instance().SaveAll();
        bingo.reset();
        rotation.reset();
        SaveTest::Restart();
        Start();
    }

    /// Draws until a line; the number of balls it took.
    int DrawToLine() {
        for (int balls = 1; balls <= 60; ++balls) {
            const std::optional<NewBingoBallData> ball = bingo->NextBall();
            if (!ball) {
                // A negative result means the draw was refused, and the refused draw is counted:
                // fifty balls and then a refusal give -51. Zero means sixty balls without a line.
                return -balls;
            }
            if (ball->nextMap) {
                return balls;
            }
        }
        return 0;
    }

    IdlePuzzle puzzle;
    RecordingLog log;
    // Declared after the puzzle and the log and before bingo. Members are destroyed in reverse, so
    // whatever a controller points to outlives it.
    std::unique_ptr<MiniGameOneByOneCtrl> rotation;
    std::unique_ptr<MiniGameBingoCtrl> bingo;
};

TEST_F(BingoTest, TheFirstCycleStartsOnTheFirstCardWithTheStartingBalls) {
    // Bingo's turn comes after a finished puzzle, and the puzzle here is always finished.
    rotation->SetCurMiniGameType(MiniGameOneByOneType::Puzzle);
    ASSERT_TRUE(bingo->CheckWillEnterNewCycle());
    ASSERT_TRUE(bingo->StartNewMiniGameCycle());
    // Starting the cycle also moves the rotation on to bingo, which is why a new cycle is no
    // longer offered below.
    EXPECT_EQ(rotation->GetRecord().curType, 2);
    ASSERT_EQ(log.reports.size(), 1u);
    const Report& start = log.reports[0];
    EXPECT_EQ(std::tie(start.index, start.round, start.card, start.ballUsed, start.event),
              std::tuple(1, 1, 1, 0, std::string("start")));
    EXPECT_EQ(bingo->GetRecord().bingoBallCount, 3);
    EXPECT_TRUE(bingo->CheckInActivity());
    EXPECT_FALSE(bingo->CheckWillEnterNewCycle());

    const auto& map = bingo->GetRecord().bingoMap;
    std::set<int> numbers;
    for (int line = 0; line < 5; ++line) {
        for (int column = 0; column < 5; ++column) {
            const int num = map[line][column].num;
            // Each column has its own fifteen numbers: 1 to 15 in the first, 61 to 75 in the last.
            // The set then proves that the 25 are all different.
            EXPECT_GE(num, 15 * column + 1);
            EXPECT_LE(num, 15 * column + 15);
            numbers.insert(num);
        }
    }
    EXPECT_EQ(numbers.size(), 25u);
    EXPECT_TRUE(map[0][0].isCoin && map[0][0].isDiamond);
}

TEST_F(BingoTest, EachCardTakesItsScriptedBallsAndTheFourthEndsTheCycle) {
    ASSERT_TRUE(bingo->StartNewMiniGameCycle());
    // With the 3 starting balls that makes 43, more than the 21 the four cards need, so no draw
    // below fails for lack of balls.
    bingo->BD_AddBall(40);
    const std::optional<NewBingoBallData> first = bingo->NextBall();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->coin, 50) << "a coin cell that is also a diamond cell pays coins only";
    EXPECT_EQ(first->diamond, 0);
    Restart();
    // One of the six balls was drawn before the restart, so five remain.
    EXPECT_EQ(DrawToLine(), kBallsPerCard[0] - 1) << "the script goes on across a restart";
    EXPECT_FALSE(bingo->NextBall()) << "a card with its line takes no more balls";
    for (int card = 1; card < 4; ++card) {
        // Moves on to the next card once the current one has its line.
        bingo->FixBingoState();
        EXPECT_EQ(bingo->GetCurMapIndex(), card);
        EXPECT_EQ(DrawToLine(), kBallsPerCard[card]) << card;
    }
    EXPECT_EQ(log.reports.back().event, "claim_fish");
    EXPECT_EQ(log.reports.back().card, 4);
    EXPECT_FALSE(bingo->NextBall());
    // There is no fifth card to move to, so these calls close the cycle: the button goes and the
    // end report is written.
    bingo->StartNextBingoMap();
    bingo->TryFinishedCurBingo();
    EXPECT_FALSE(bingo->ShowBingoBtn());
    EXPECT_EQ(log.reports.back().event, "end");
    EXPECT_TRUE(bingo->NeedShowEndUI());
    EXPECT_FALSE(bingo->NextBall()) << "the finished card stays finished";
}

TEST_F(BingoTest, LevelsPayTheirBallsInTurnAndHeldBackBallsSurviveARestart) {
    ASSERT_TRUE(bingo->StartNewMiniGameCycle());
    for (int pass = 0; pass < 3; ++pass) {
        // The level list is 1, 2 and starts over when used up, so the third pass pays 1 again.
        bingo->OnLevelPass();
    }
    EXPECT_EQ(bingo->GetRecord().tempBallCount, 4) << "1 + 2 + 1";
    Restart();
    // The 4 held-back balls join the 3 starting ones on loading, and the holding count returns to
    // zero.
    EXPECT_EQ(bingo->GetRecord().bingoBallCount, 7);
    EXPECT_EQ(bingo->GetRecord().tempBallCount, 0);
    // 7 + 143 = 150 is shown as 99+. Taking 51 away leaves exactly 99, the largest count shown as
    // it is.
    bingo->BD_AddBall(143);
    EXPECT_EQ(bingo->GetRedPointNum(), "99+");
    bingo->BD_AddBall(-51);
    EXPECT_EQ(bingo->GetRedPointNum(), "99");
}

TEST_F(BingoTest, RoundsFollowTheTableAfterEachCoolDownAndStartAgain) {
    std::vector<MiniGameBingoConfig> rounds;
    for (int round = 0; round < 3; ++round) {
        for (MiniGameBingoConfig card : Round()) {
            // Card ids go on from round to round, 1 to 4, 5 to 8 and 9 to 12, while the record's
            // index counts from 0. The rounds therefore start at 0, 4 and 8, and the fourth pass
            // wraps to 0.
            card.Id += 4 * round;
            rounds.push_back(card);
        }
    }
    Start(rounds);
    for (int round : {0, 1, 2, 0}) {
        // Not checked on the first pass, when no bingo cycle has run yet.
        EXPECT_FALSE(round > 0 && bingo->CheckWillEnterNewCycle()) << "the puzzle's turn comes between";
        rotation->SetCurMiniGameType(MiniGameOneByOneType::Puzzle);
        ASSERT_TRUE(bingo->CheckWillEnterNewCycle()) << round;
        ASSERT_TRUE(bingo->StartNewMiniGameCycle());
        EXPECT_EQ(bingo->GetRecord().currentIndex, 4 * round);
        EXPECT_EQ(bingo->GetStartIndex(), 4 * round);
        // Exactly the configured duration, which is enough to end the cycle.
        Clock::Advance(259200);
        bingo->TryFinishedCurBingo();
        EXPECT_FALSE(bingo->CheckWillEnterNewCycle()) << "cooling down";
        // One second more than the cool-down of 86400.
        Clock::Advance(86401);
        bingo->TryFinishedCurBingo();
        EXPECT_EQ(bingo->GetMiniGameState(), MiniGameState::HasFinished);
    }
}

TEST_F(BingoTest, BadTablesAndRecordsAreSurvived) {
    std::vector<MiniGameBingoConfig> shortTable = Round();
    // Three cards do not make a round, so no cycle may start.
    shortTable.pop_back();
    Start(shortTable);
    EXPECT_FALSE(bingo->CheckWillEnterNewCycle());
    EXPECT_FALSE(bingo->StartNewMiniGameCycle());

    Start(Round(), "");
    ASSERT_TRUE(bingo->StartNewMiniGameCycle());
    bingo->OnLevelPass();
    EXPECT_EQ(bingo->GetRecord().tempBallCount, 0);

    // Fifty blank numbers exist beside a card; the fifty-first draw keeps its ball.
    std::vector<MiniGameBingoConfig> blanks = Round();
    // Cards use numbers from 1 to 75 and 25 of them are on the card, which leaves 50 for blanks.
    blanks[0].BallOrder.assign(51, 0);
    Start(blanks);
    ASSERT_TRUE(bingo->StartNewMiniGameCycle());
    bingo->BD_AddBall(60);
    EXPECT_EQ(DrawToLine(), -51);
    // 3 + 60 - 50 = 13: the refused draw took nothing.
    EXPECT_EQ(bingo->GetRecord().bingoBallCount, 13);

    Restart();
    nlohmann::json record = nlohmann::json::parse(StoredText("MiniGameBingo").value());
    // Beyond 75, so the stored card cannot be valid. The record must then give no balls and not
    // count as running, but can still be brought to its end.
    record["bingoMap"][0][0]["num"] = 99;
    StoreText("MiniGameBingo", record.dump());
    // The base restart is used on purpose: the fixture's own one saves first and would write the
    // live record over the edited one.
    SaveTest::Restart();
    Start();
    EXPECT_FALSE(bingo->NextBall());
    EXPECT_FALSE(bingo->CheckInActivity());
    bingo->TryFinishedCurBingo();
    EXPECT_TRUE(bingo->NeedShowEndUI());
}

} // namespace
} // namespace Velmora
