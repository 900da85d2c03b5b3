/*
 * Checks which of two mini-games may start next, using fakes whose switch and state are set by the
 * test. StartWith() stores a record as text and builds a fresh controller that has to load it; the
 * tests then change the fakes and ask for each game's turn. The last test covers records that are
 * old, out of range or broken.
 */
#include "events/logic/MiniGameOneByOneCtrl.h"

#include <memory>
#include <utility>

#include <gmock/gmock.h>

#include "data/app/AppServiceController.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

/// A mini-game whose switch and state the test sets.
struct FakeGame : IMiniGameImplement {
    bool CheckEnable() const override { return enabled; }
    MiniGameState GetMiniGameState() const override { return state; }
    bool StartNewMiniGameCycle() override { return true; }
    bool enabled = true;
    MiniGameState state = MiniGameState::NotStart;
};

class RotationTest : public SaveTest {
protected:
    // The text must be stored before the restart for the new controller to find it, and both games
    // are registered before Init().
    void StartWith(const std::string& text) {
        rotation.reset();
        StoreText("MiniGameOneByOne", text);
        Restart();
        rotation = std::make_unique<MiniGameOneByOneCtrl>();
        rotation->Register(MiniGameOneByOneType::Puzzle, &puzzle);
        rotation->Register(MiniGameOneByOneType::Bingo, &bingo);
        rotation->Init(nullptr);
    }
    bool PuzzleTurn() const { return rotation->CheckNewMiniGameCycleAvailable(MiniGameOneByOneType::Puzzle); }
    bool BingoTurn() const { return rotation->CheckNewMiniGameCycleAvailable(MiniGameOneByOneType::Bingo); }

    // Declared before the controller, which is given their addresses, so they are destroyed after
    // it.
    FakeGame puzzle, bingo;
    std::unique_ptr<MiniGameOneByOneCtrl> rotation;
};

TEST_F(RotationTest, TurnsPassOnlyWhenTheCurrentGameHasFinished) {
    StartWith("");
    EXPECT_TRUE(rotation->IsNeedSave()) << "a blank record is saved";
    // Before any game has had a turn, the puzzle goes first.
    EXPECT_TRUE(PuzzleTurn());
    EXPECT_FALSE(BingoTurn());

    rotation->SetCurMiniGameType(MiniGameOneByOneType::Puzzle);
    puzzle.state = MiniGameState::InProgress;
    // While the current game is running, neither may start, not even the same one again.
    EXPECT_FALSE(PuzzleTurn());
    EXPECT_FALSE(BingoTurn());
    puzzle.state = MiniGameState::HasFinished;
    // Finished, the puzzle must let bingo go first instead of starting over.
    EXPECT_FALSE(PuzzleTurn());
    EXPECT_TRUE(BingoTurn());

    bingo.enabled = false;
    EXPECT_TRUE(PuzzleTurn()) << "alone, the puzzle follows itself";
    rotation->SetCurMiniGameType(MiniGameOneByOneType::Bingo);
    bingo.state = MiniGameState::InProgress;
    EXPECT_FALSE(PuzzleTurn()) << "an unfinished bingo cycle holds the puzzle up, even switched off";
    bingo.state = MiniGameState::HasFinished;
    EXPECT_TRUE(PuzzleTurn());

    puzzle.enabled = false;
    // Bingo is still switched off from above, so with the puzzle off as well nobody has a turn.
    EXPECT_FALSE(PuzzleTurn());
    EXPECT_FALSE(BingoTurn());
}

TEST_F(RotationTest, FinishedAndEnabledReadTheGameOfThatType) {
    StartWith("");
    // A game that has not started counts as finished, since nothing of it is pending. Waiting for
    // a claim or cooling down still counts as unfinished.
    const std::pair<MiniGameState, bool> states[] = {{MiniGameState::NotStart, true},
                                                     {MiniGameState::InProgress, false},
                                                     {MiniGameState::WaitForClaim, false},
                                                     {MiniGameState::InCDForNextCycle, false},
                                                     {MiniGameState::HasFinished, true}};
    for (const auto& [state, finished] : states) {
        bingo.state = state;
        EXPECT_EQ(rotation->HasCurMiniGameFinished(MiniGameOneByOneType::Bingo), finished) << static_cast<int>(state);
        EXPECT_TRUE(rotation->HasCurMiniGameFinished(MiniGameOneByOneType::Puzzle)) << "the puzzle is untouched";
    }
    // No type means no game to ask, so the answer is false here and for the enabled check below.
    EXPECT_FALSE(rotation->HasCurMiniGameFinished(MiniGameOneByOneType::None));

    puzzle.enabled = false;
    EXPECT_FALSE(rotation->CheckNextMiniGameEnable(MiniGameOneByOneType::Puzzle));
    EXPECT_TRUE(rotation->CheckNextMiniGameEnable(MiniGameOneByOneType::Bingo));
    EXPECT_FALSE(rotation->CheckNextMiniGameEnable(MiniGameOneByOneType::None));
}

TEST_F(RotationTest, OldRecordsWithoutATypeStartAtThePuzzle) {
    // The migration waits for the end of loading, which also stamps the app's version.
    StartWith(R"({"version":8,"curType":0})");
    // Loading alone leaves the type as stored.
    EXPECT_EQ(rotation->GetCurMiniGameType(), MiniGameOneByOneType::None);
    rotation->OnLoadingBarFinished();
    EXPECT_EQ(rotation->GetCurMiniGameType(), MiniGameOneByOneType::Puzzle);
    EXPECT_EQ(rotation->GetRecord().version, AppServiceController::Version());
    // Same type but version 9: the missing type is kept, so only the older record is moved to the
    // puzzle.
    StartWith(R"({"version":9,"curType":0})");
    rotation->OnLoadingBarFinished();
    EXPECT_EQ(rotation->GetCurMiniGameType(), MiniGameOneByOneType::None);
    // 7 is no known type and is read as none.
    StartWith(R"({"version":9,"curType":7})");
    EXPECT_EQ(rotation->GetCurMiniGameType(), MiniGameOneByOneType::None);
    // Cut-off JSON must give a record without a type, not a failure.
    StartWith("[1,2");
    EXPECT_EQ(rotation->GetCurMiniGameType(), MiniGameOneByOneType::None);
}

} // namespace
} // namespace Velmora
