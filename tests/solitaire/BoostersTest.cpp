/*
 * Checks the controller's answers for a player who is stuck: telling that no useful move is left,
 * reshuffling the hidden cards and the magic step that fetches a card from anywhere. Tables come
 * from a seed or from short texts, in which a minus marks a face-down card and the last card of a
 * pile is its top. A magic step is first asked for and then carried out by a separate call, so the
 * table may change in between.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Random.h"
#include "support/solitaire/SolitaireTable.h"
#include "utils/ToolMath.h"

namespace KlondikeSolitaireSDK {
namespace {

using P = SolitairePos;
using Testing::SolitaireTable;

// The two small tables differ in one waste card. AH can go to a foundation once the recycled waste
// is drawn again, while 7H has no black eight to go to in the columns, so recycling gains nothing.
TEST(Stuck, OnlyARecycleLeftIsStuckUnlessTheNextPassReachesAPlayableCard) {
    SolitaireTable ace({{P::Open, "9D AH 8C"}, {P::Desk0, "-2C 4S"}});
    EXPECT_FALSE(ace.controller.IsGameOverForGameStuck());
    SolitaireTable dead({{P::Open, "9D 7H 8C"}, {P::Desk0, "-2C 4S"}});
    EXPECT_TRUE(dead.controller.IsGameOverForGameStuck());
    dead.Data().leftFlipTimes = 0;
    EXPECT_TRUE(dead.controller.IsGameOverForGameStuck());

    // Drawing three, the pass after a recycle shows only indices 2 and 5 and the top.
    SolitaireTable hidden({{P::Open, "9D 7H AH 8C 9C 7D QD"}, {P::Desk0, "-2C 4S"}}, true);
    // Both deals hold the same seven waste cards with AH and 9D exchanged. AH at index 2 is shown
    // by the next pass; at index 0 it stays covered.
    EXPECT_FALSE(hidden.controller.IsGameOverForGameStuck());
    SolitaireTable buried({{P::Open, "AH 7H 9D 8C 9C 7D QD"}, {P::Desk0, "-2C 4S"}}, true);
    EXPECT_TRUE(buried.controller.IsGameOverForGameStuck());
}

TEST(Stuck, RapidStuckSwitchReportsStuckAfterSixCountedMoves) {
    SolitaireTable table(21, false);
    table.param->debugRapidStuck = true;
    // A fresh stock has 24 cards, so six single draws cannot empty it, and the answer comes from
    // the switch rather than from the table.
    for (int i = 0; i < 6; ++i) {
        SolitaireStep draw(P::Close, P::Open, 1);
        ASSERT_TRUE(table.controller.ExecuteMoveStep(draw));
    }
    EXPECT_TRUE(table.controller.IsGameOverForGameStuck());
}

// What a reshuffle has to keep. The multiset of ids shows a lost or doubled card, and the record
// addresses show whether the same card objects were moved about instead of new ones being made.
struct Census {
    std::multiset<int> ids;
    std::vector<int> sizes;
    std::vector<int> hidden;
    std::set<const SolitaireCardData*> records;
};

Census Count(SolitaireGameData& data) {
    Census census;
    for (const SolitaireCardList& pile : data.deskData.deskData) {
        census.sizes.push_back(static_cast<int>(pile.size()));
        census.hidden.push_back(0);
        for (const SolitaireCardPtr& card : pile) {
            census.ids.insert(card->GetId());
            census.records.insert(card.get());
            census.hidden.back() += card->visible ? 0 : 1;
        }
    }
    return census;
}

TEST(Reshuffle, KeepsEveryCardRecordAndCountAndWipesUndo) {
    // A fixed stream is in force for the whole loop, so its random choices are the same on every
    // run.
    Velmora::RandomStream stream(5);
    const Velmora::ScopedRandomStream use(stream);
    for (const int seed : {1, 2, 3, 100}) {
        SolitaireTable table(seed, false);
        // The draw gives the table a move to take back; without it the CanUndo check below would
        // prove nothing.
        SolitaireStep draw(P::Close, P::Open, 1);
        ASSERT_TRUE(table.controller.ExecuteMoveStep(draw));
        const Census before = Count(table.Data());
        const std::string tops = table.Text(P::Desk6);
        EXPECT_TRUE(table.controller.ReShuffleLogic());
        const Census after = Count(table.Data());
        EXPECT_EQ(after.ids, before.ids);
        EXPECT_EQ(after.records, before.records);
        EXPECT_EQ(after.sizes, before.sizes);
        EXPECT_EQ(after.hidden, before.hidden);
        EXPECT_FALSE(table.controller.CanUndo());
        EXPECT_EQ(table.Data().gameOverTimes, 0);
        // Text covers the whole column, face-down cards included, so the check notices a change
        // anywhere in it.
        EXPECT_NE(table.Text(P::Desk6), tops) << "a column showing one card exchanges it";
    }
}

// The call still answers true although it changes nothing, so its result does not tell whether
// cards moved.
TEST(Reshuffle, StockWithoutFaceDownColumnCardsIsLeftAlone) {
    SolitaireTable table({{P::Close, "-9D -8D"}, {P::Desk0, "KS QH"}, {P::Desk1, "5C"}});
    EXPECT_TRUE(table.controller.ReShuffleLogic());
    EXPECT_EQ(table.Text(P::Close), "-9D -8D");
    EXPECT_EQ(table.Text(P::Desk0), "KS QH");
}

// 4S is the next spade for Final0 although it lies face down under 5S. Taking it out leaves 5S on
// top of its column, ready to follow.
TEST(Magic, PrefersACardWhoseFollowerIsInReach) {
    SolitaireTable table({{P::Final0, "AS 2S 3S"}, {P::Desk0, "-KD 5H"}, {P::Desk1, "-4S 5S"}, {P::Open, "QD"}});
    SolitaireFreeStep step = table.controller.MagicFreeCheatStep();
    ASSERT_TRUE(step.IsValid());
    EXPECT_EQ(step.cardData->GetId(), Testing::CardId("4S"));
    EXPECT_EQ(step.end, P::Final0);
    // The foundation holds three cards at indices 0 to 2, so the new one lands at 3.
    EXPECT_EQ(step.endIndex, 3);
    // Kept to show below that the very same record reaches the foundation, not a copy of it.
    const SolitaireCardPtr card = step.cardData;
    ASSERT_TRUE(table.controller.ExecuteMoveCardsByStep(step, SolitaireMoveType::Magic));
    EXPECT_EQ(table.Text(P::Final0), "AS 2S 3S 4S");
    EXPECT_EQ(table.Data().deskData.GetCardList(P::Final0).back(), card);
    EXPECT_EQ(table.Text(P::Desk1), "5S");
    EXPECT_FALSE(table.controller.CanUndo());
}

// A free step made for another state of the table is refused and moves nothing: its card has moved on, its index is
// past its pile, or it was already carried out.
TEST(Magic, AStaleFreeStepIsRefused) {
    SolitaireTable table({{P::Final0, "AS 2S 3S"}, {P::Desk0, "-KD 5H"}, {P::Desk1, "-4S 5S"}, {P::Open, "QD"}});
    const SolitaireFreeStep made = table.controller.MagicFreeCheatStep();
    ASSERT_TRUE(made.IsValid());
    // The step is taken by value, so an attempt cannot alter the caller's step. The three piles
    // are compared as text before and after.
    const auto refused = [&](SolitaireFreeStep step) {
        const std::string before = table.Text(P::Desk1) + "|" + table.Text(P::Final0) + "|" + table.Text(P::Desk0);
        EXPECT_FALSE(table.controller.ExecuteMoveCardsByStep(step, SolitaireMoveType::Magic));
        EXPECT_EQ(table.Text(P::Desk1) + "|" + table.Text(P::Final0) + "|" + table.Text(P::Desk0), before);
    };
    SolitaireFreeStep pastThePile = made.Clone();
    pastThePile.startIndex = 7;
    refused(pastThePile);
    SolitaireFreeStep negative = made.Clone();
    negative.startIndex = -1;
    refused(negative);
    SolitaireFreeStep otherCard = made.Clone();
    // Index 1 of that column exists but holds 5S, while the step names 4S, so a check of the range
    // alone would let it through.
    otherCard.startIndex = 1;
    refused(otherCard);

    SolitaireFreeStep once = made.Clone();
    ASSERT_TRUE(table.controller.ExecuteMoveCardsByStep(once, SolitaireMoveType::Magic));
    EXPECT_EQ(table.Text(P::Final0), "AS 2S 3S 4S");
    // 4S now lies on the foundation and 5S has moved down to index 0, so the step's place holds
    // another card.
    refused(made.Clone());
}

// KS is dug out from between two cards. QH is the first card of its column, so it can follow onto
// the king with JS on it.
TEST(Magic, KingToAnEmptyColumnIsGoodWhenARedQueenLeadsAColumn) {
    SolitaireTable table({{P::Desk0, "-2C -KS 9D"}, {P::Desk1, "QH JS"}, {P::Desk2, ""}, {P::Desk3, "-3C 5H"}});
    const SolitaireFreeStep step = table.controller.MagicFreeCheatStep();
    ASSERT_TRUE(step.IsValid());
    EXPECT_EQ(step.cardData->GetId(), Testing::CardId("KS"));
    EXPECT_EQ(step.end, P::Desk2);
}

// A black nine needs a red ten in a column or the eight of its suit on a foundation, and the table
// has neither.
TEST(Magic, NothingThatFitsGivesAnInvalidStep) {
    SolitaireTable table({{P::Desk0, "-9C 5H"}, {P::Desk1, "-9S 5D"}});
    EXPECT_FALSE(table.controller.MagicFreeCheatStep().IsValid());
}

} // namespace
} // namespace KlondikeSolitaireSDK
