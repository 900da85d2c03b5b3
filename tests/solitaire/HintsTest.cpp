/*
 * Asks the controller what it would play on small tables: hints for the player, cards that quick
 * play may collect, whether the rest can be completed by itself, and the analysis of whole seeds.
 * Hints and collect steps are only proposals, and a test that wants the table to move carries out
 * a step itself. An empty list or an invalid step means that there is nothing to propose. The kind
 * of hint asked for can change which step comes first.
 */
#include <gmock/gmock.h>

#include "support/solitaire/SolitaireTable.h"

namespace KlondikeSolitaireSDK {
namespace {

using P = SolitairePos;
using Testing::SolitaireTable;

// Asks for a single hint and, when the list is empty, gives a default step, so that callers need
// no check of their own. Each call counts as a hint used.
SolitaireStep FirstHint(SolitaireTable& table) {
    const std::vector<SolitaireStep> hints = table.controller.GetHintStepsOnUseHint(1);
    return hints.empty() ? SolitaireStep() : hints.front();
}

TEST(Hints, FallBackToDrawThenRecycleThenNothing) {
    SolitaireTable table({{P::Close, "-5D"}, {P::Desk0, "KS"}});
    EXPECT_TRUE(FirstHint(table).IsCloseToOpenStep());
    SolitaireStep draw(P::Close, P::Open, 1);
    table.controller.ExecuteMoveStep(draw);
    // The stock is empty now, and 5D fits neither on KS nor on an empty foundation, so turning the
    // waste over is all that is left.
    EXPECT_TRUE(FirstHint(table).IsOpenToCloseStep());
    table.Data().leftFlipTimes = 0;
    EXPECT_TRUE(table.controller.GetHintStepsOnUseHint(1).empty());
    EXPECT_FALSE(table.controller.GetHintStep(SolitaireHintType::CheckGameStuck).IsValid());
    // Two FirstHint calls and the direct one make three. The one that found nothing counts too,
    // while the stuck check does not.
    EXPECT_EQ(table.Data().hintTimes, 3);
}

TEST(Hints, WasteAceComesBeforeAColumnAce) {
    SolitaireTable table({{P::Open, "AD"}, {P::Desk3, "AC"}});
    const std::vector<SolitaireStep> list = table.controller.GetHintSteps(SolitaireHintType::AnalyzeForRunTime);
    ASSERT_EQ(list.size(), 2u);
    // Both aces name Final0 because each step is found for the table as it stands, not for the
    // table after the other step.
    EXPECT_TRUE(list[0].IsEquals({P::Open, P::Final0, 1}));
    EXPECT_TRUE(list[1].IsEquals({P::Desk3, P::Final0, 1}));
}

// Once 4H is down on 5S, 3C can go onto it and turn up 9D. Putting 4H straight back is also legal,
// and it has to come last.
TEST(Hints, NeverStartByUndoingTheLastMoveWhileAnythingElseIsPossible) {
    SolitaireTable table({{P::Final0, "AH 2H 3H 4H"}, {P::Desk0, "5S"}, {P::Desk1, "-9D 3C"}, {P::Desk2, "-8D 4D"}});
    SolitaireStep down(P::Final0, P::Desk0, 1);
    ASSERT_TRUE(table.controller.ExecuteMoveCardsByStep(down, SolitaireMoveType::Drag));
    const std::vector<SolitaireStep> list = table.controller.GetHintSteps(SolitaireHintType::AnalyzeForRunTime);
    ASSERT_GE(list.size(), 2u);
    EXPECT_TRUE(list.front().IsEquals({P::Desk1, P::Desk0, 1}));
    EXPECT_TRUE(list.back().IsEquals({P::Desk0, P::Final0, 1}));
}

TEST(Hints, FoundationCardComesDownWhenItUnlocksAColumn) {
    // Bringing 4H down lets 3C leave its column and turn up the card below.
    SolitaireTable table({{P::Final0, "AH 2H 3H 4H"}, {P::Desk0, "5S"}, {P::Desk1, "-9D 3C"}, {P::Close, "-KD"}});
    const SolitaireStep hint = FirstHint(table);
    EXPECT_TRUE(hint.IsEquals({P::Final0, P::Desk0, 1}));
    // Asking must leave the table untouched, even though the hint looks further ahead than its own
    // move.
    EXPECT_EQ(table.Text(P::Final0), "AH 2H 3H 4H");
    EXPECT_EQ(table.Text(P::Desk0), "5S");
    // For this kind of hint the draw from the stock comes first on the same table.
    EXPECT_TRUE(table.controller.GetHintSteps(SolitaireHintType::AnalyzeForRunTime).front().IsCloseToOpenStep());
}

TEST(Hints, QuickPlayWaitsForTheOtherColourAndPrefersTheLastSuit) {
    SolitaireTable table({{P::Final0, "AH 2H 3H 4H"}, {P::Final1, "AC"}, {P::Final2, "AS 2S"}, {P::Desk0, "5H"}});
    // 5H fits on 4H, but the black foundations stand only at the ace and the two. Collecting it
    // now could take away a place that a low black card needs.
    EXPECT_FALSE(table.controller.GetQuickPlayForCollectStep(PokerSuit::Heart, {}).IsValid());
    table.Data().deskData.GetCardList(P::Final1).push_back(Testing::ParseCard("2C"));
    table.Data().deskData.GetCardList(P::Final1).push_back(Testing::ParseCard("3C"));
    table.Data().deskData.GetCardList(P::Final2).push_back(Testing::ParseCard("3S"));
    EXPECT_TRUE(table.controller.GetQuickPlayForCollectStep(PokerSuit::Heart, {}).IsEquals({P::Desk0, P::Final0, 1}));
    // A card whose id is in the second argument is passed over, even when it could be collected.
    EXPECT_FALSE(table.controller.GetQuickPlayForCollectStep(PokerSuit::Heart, {Testing::CardId("5H")}).IsValid());

    SolitaireTable aces({{P::Open, "AD"}, {P::Desk0, "AS"}});
    // The suit asked for decides: with Spade, AS comes before the waste card. With Heart neither
    // ace matches, and the waste ace is taken.
    EXPECT_TRUE(aces.controller.GetQuickPlayForCollectStep(PokerSuit::Spade, {}).IsEquals({P::Desk0, P::Final0, 1}));
    EXPECT_TRUE(aces.controller.GetQuickPlayForCollectStep(PokerSuit::Heart, {}).IsEquals({P::Open, P::Final0, 1}));
}

// At draw three, one waste card is accepted and two are not. The same two are fine at draw one,
// since every waste card can then be reached.
TEST(Hints, AutoCompleteNeedsNoFaceDownCardAndAtDrawThreeAnAlmostEmptyDeal) {
    SolitaireTable one({{P::Open, "5D"}, {P::Desk0, "KS"}}, true);
    EXPECT_TRUE(one.controller.CanAutoComplete());
    SolitaireTable two({{P::Open, "5D 6D"}, {P::Desk0, "KS"}}, true);
    EXPECT_FALSE(two.controller.CanAutoComplete());
    two.param->isDraw3 = false;
    EXPECT_TRUE(two.controller.CanAutoComplete());
    SolitaireTable hidden({{P::Desk0, "-KS"}});
    EXPECT_FALSE(hidden.controller.CanAutoComplete());
    // This switch overrides the rule about face-down cards, and it takes effect without a new
    // deal.
    hidden.param->debugRapidPass = true;
    EXPECT_TRUE(hidden.controller.CanAutoComplete());
}

// A line of play could repeat the same positions for ever, so the history is bounded by a fixed
// number of steps. A false `isSolvable` says that this analysis found no win, not that the deal
// cannot be won.
TEST(Hints, AnalysisGivesUpOnLinesThatGoRoundInCircles) {
    for (const SolitaireHintType type : {SolitaireHintType::UseHintItem, SolitaireHintType::CheckGameStuck}) {
        SolitaireTable table(7, false);
        const SolitaireInitResultForEditor result = table.controller.AnalyzeSeedForEditor(7, type);
        EXPECT_FALSE(result.isSolvable);
        EXPECT_LE(result.historySteps.size(), static_cast<std::size_t>(SolitaireConst::MAX_ANALYZE_STEP_COUNT));
    }
    SolitaireTable dead(3, false);
    const auto result = dead.controller.AnalyzeSeedForEditor(3, SolitaireHintType::AnalyzeForEditor_Oringal);
    // For this seed only the bound is checked, not the verdict.
    EXPECT_LE(result.historySteps.size(), static_cast<std::size_t>(SolitaireConst::MAX_ANALYZE_STEP_COUNT));
    SolitaireTable good(8498, false);
    const auto won = good.controller.AnalyzeSeedForEditor(8498, SolitaireHintType::AnalyzeForEditor_Oringal);
    EXPECT_TRUE(won.isSolvable);
    // The level is worked out from the number of steps of the winning line.
    EXPECT_EQ(SolitaireController::GetHardLevelByStepCount(won.stepCount), SolitaireHardLevel::Easy);
}

} // namespace
} // namespace KlondikeSolitaireSDK
