/*
 * Checks the rules of moving cards on small tables laid out from text, where a minus marks a
 * face-down card and the last card of a pile is its top. Steps come from a tap or are built by
 * hand; the controller then accepts or refuses them and can write results back into the step.
 * Executed moves pile up in its history, so the order of calls decides what Undo takes back.
 */
#include <gmock/gmock.h>

#include "support/solitaire/SolitaireTable.h"

namespace KlondikeSolitaireSDK {
namespace {

using P = SolitairePos;
using Testing::SolitaireTable;

// The count is how many cards leave the top of Desk0 for Desk1. From 9S 8H 7C onto 9C it is 2: 8H
// is red and one lower, and 7C travels with it.
TEST(Moves, RunRuleMovesTheDeepestFittingSubRun) {
    struct Case {
        const char* source;
        const char* target;
        int count;
    };
    const Case cases[] = {
        {"9S 8H 7C", "9C", 2}, // 8H 7C onto a black nine
        {"9S 8H 7C", "9H", 0}, // a red nine takes none
        {"-4D KS QH", "", 2},  // a King and its run onto an empty column
        {"-KS QH", "", 0},     // a face-down King cannot go
        {"5H", "6H", 0},       // same colour
        {"TC 9H 8S", "JD", 3}, // the whole run
    };
    for (const Case& c : cases) {
        SolitaireTable table({{P::Desk0, c.source}, {P::Desk1, c.target}});
        EXPECT_EQ(table.controller.CalMoveCount(P::Desk0, P::Desk1), c.count) << c.source << " onto " << c.target;
    }
}

TEST(Moves, TapPrefersFoundationsThenTheLowestPile) {
    // 2S would also fit the red threes on Desk4 and Desk5, so Final1 shows the foundation winning.
    // AH gets the lowest empty foundation, and QS has no red King to go to.
    SolitaireTable table({{P::Desk0, "-5C AH"},
                          {P::Desk1, "QS"},
                          {P::Desk2, "-3C 2S"},
                          {P::Desk4, "3H"},
                          {P::Desk5, "3D"},
                          {P::Final1, "AS"}});
    EXPECT_EQ(table.controller.GetTapEnd(P::Desk0, 1), P::Final0);
    EXPECT_EQ(table.controller.GetTapEnd(P::Desk2, 1), P::Final1);
    EXPECT_FALSE(table.controller.GenerateTapStep(P::Desk1, 1).IsValid());
    // An Ace dragged between empty foundations is legal but does not count.
    SolitaireStep ace = table.controller.GenerateTapStep(P::Desk0, 1);
    ASSERT_TRUE(table.controller.ExecuteMoveCardsByStep(ace, SolitaireMoveType::Tap));
    EXPECT_TRUE(ace.visibleChange);
    EXPECT_EQ(table.Text(P::Desk0), "5C");
    SolitaireStep across(P::Final0, P::Final2, 1);
    ASSERT_TRUE(table.controller.ExecuteMoveCardsByStep(across, SolitaireMoveType::Drag));
    EXPECT_EQ(table.Data().move, 1);
}

TEST(Moves, WholeColumnOntoEmptyColumnCountsOnlyWithCardsBelow) {
    // A King's column moved whole to an empty column gives the same layout again, so move stays 0.
    // With 2D beneath, the same drag turns a card up and counts.
    SolitaireTable open({{P::Desk0, "KS QH"}});
    SolitaireStep step(P::Desk0, P::Desk1, 2);
    ASSERT_TRUE(open.controller.ExecuteMoveCardsByStep(step, SolitaireMoveType::Drag));
    EXPECT_EQ(open.Data().move, 0);

    SolitaireTable covered({{P::Desk0, "-2D KS QH"}});
    SolitaireStep again(P::Desk0, P::Desk1, 2);
    ASSERT_TRUE(covered.controller.ExecuteMoveCardsByStep(again, SolitaireMoveType::Drag));
    EXPECT_EQ(covered.Data().move, 1);
}

TEST(Moves, DrawRecycleAndUndoKeepTheStockOrder) {
    SolitaireTable table({{P::Open, "AC 2C 3C 4C 5C"}}, true);
    SolitaireStep recycle = table.controller.GenerateTapStep(P::Close, table.controller.GetDrawCount());
    ASSERT_TRUE(recycle.IsOpenToCloseStep());
    // The drag gets its own copy, since executing can write into the step. A recycle is refused as
    // a Drag but accepted as a DealReset.
    SolitaireStep dragged = recycle;
    EXPECT_FALSE(table.controller.ExecuteMoveCardsByStep(dragged, SolitaireMoveType::Drag));
    ASSERT_TRUE(table.controller.ExecuteMoveCardsByStep(recycle, SolitaireMoveType::DealReset));
    // Recycling reverses the waste, so AC lies on top of the stock and is drawn first again.
    EXPECT_EQ(table.Text(P::Close), "-5C -4C -3C -2C -AC");
    SolitaireStep draw = table.controller.GenerateTapStep(P::Close, table.controller.GetDrawCount());
    ASSERT_TRUE(table.controller.ExecuteMoveCardsByStep(draw, SolitaireMoveType::DealCard));
    EXPECT_EQ(table.Text(P::Open), "AC 2C 3C");
    ASSERT_TRUE(table.controller.Undo());
    EXPECT_EQ(table.Text(P::Close), "-5C -4C -3C -2C -AC");
    // Undoing the recycle gives back the flip it used. The third Undo fails, as the refused drag
    // left no history.
    const int flips = table.Data().leftFlipTimes;
    ASSERT_TRUE(table.controller.Undo());
    EXPECT_EQ(table.Data().leftFlipTimes, flips + 1);
    EXPECT_EQ(table.Text(P::Open), "AC 2C 3C 4C 5C");
    EXPECT_FALSE(table.controller.Undo());
}

TEST(Moves, DrawThreeTakesWhatIsLeftAndRecyclesNeedAllowance) {
    SolitaireTable table({{P::Close, "-9D -8D"}, {P::Desk0, "KS"}}, true);
    // Draw three is on, but only two cards are left. 8D is on top and goes first, so 9D ends on
    // top of the waste.
    EXPECT_EQ(table.controller.GetDrawCount(), 2);
    SolitaireStep draw(P::Close, P::Open, 2);
    ASSERT_TRUE(table.controller.ExecuteMoveStep(draw));
    EXPECT_EQ(table.Text(P::Open), "8D 9D");
    table.Data().leftFlipTimes = 0;
    SolitaireStep recycle = table.controller.GenerateTapStep(P::Close, 0);
    EXPECT_FALSE(table.controller.ExecuteMoveCardsByStep(recycle, SolitaireMoveType::DealReset));
    EXPECT_EQ(table.Text(P::Open), "8D 9D");
    SolitaireTable empty({});
    SolitaireStep nothing = empty.controller.GenerateTapStep(P::Close, 0);
    EXPECT_FALSE(empty.controller.ExecuteMoveCardsByStep(nothing, SolitaireMoveType::DealReset));
}

TEST(Moves, ScoreAndUndoTakeBackWhatAMoveEarnedAndTurnedUp) {
    SolitaireTable table({{P::Open, "7D"}, {P::Desk0, "8S"}, {P::Desk1, "-9C 2H"}, {P::Final0, "AH"}});
    SolitaireStep toColumn(P::Open, P::Desk0, 1);
    ASSERT_TRUE(table.controller.ExecuteMoveCardsByStep(toColumn, SolitaireMoveType::Drag));
    SolitaireStep toFinal = table.controller.GenerateTapStep(P::Desk1, 1);
    ASSERT_TRUE(table.controller.ExecuteMoveCardsByStep(toFinal, SolitaireMoveType::Tap));
    // The column move earned 5 and the foundation move 10. Undo takes back just the 10 and counts
    // as a move itself, so move reads 3.
    EXPECT_EQ(table.Data().score, 15);
    EXPECT_EQ(table.Text(P::Desk1), "9C");
    const std::optional<SolitaireStep> undone = table.controller.Undo();
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->start, P::Final0);
    EXPECT_EQ(table.Data().score, 5);
    EXPECT_EQ(table.Text(P::Desk1), "-9C 2H");
    EXPECT_EQ(table.Data().move, 3);

    table.Data().score = 1;
    EXPECT_FALSE(table.controller.ReduceScoreByLossTime());
    EXPECT_EQ(table.Data().score, 0);
    EXPECT_EQ(table.Data().scoreWithoutTimeLoss, 5);
}

TEST(Moves, OnlyTheWasteTopAndFaceUpCardsCanBePickedUp) {
    SolitaireTable table({{P::Open, "3H 4H"}, {P::Desk0, "-5S 6D"}});
    // Index 0 is the bottom card: 4H covers 3H in the waste, and 5S lies face down under 6D.
    const auto& waste = table.Data().deskData.GetCardList(P::Open);
    const auto& desk = table.Data().deskData.GetCardList(P::Desk0);
    EXPECT_TRUE(table.controller.IsCardMoveAble(*waste[1], P::Open));
    EXPECT_FALSE(table.controller.IsCardMoveAble(*waste[0], P::Open));
    EXPECT_FALSE(table.controller.IsCardMoveAble(*desk[0], P::Desk0));
    EXPECT_TRUE(table.controller.IsCardMoveAble(*desk[1], P::Desk0));
}

} // namespace
} // namespace KlondikeSolitaireSDK
