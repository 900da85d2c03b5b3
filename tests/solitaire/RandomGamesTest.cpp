/*
 * Plays 100 random games of up to 250 actions and checks the table after the actions. The text of
 * the table is taken before an action and pushed on a stack when a move succeeds, so the stack
 * runs parallel to the controller's move history. An undo must bring back the text on top, and an
 * illegal step must leave the text as it was.
 */
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "solitaire/SolitaireHelper.h"
#include "support/solitaire/SolitaireTable.h"
#include "utils/ToolMath.h"

namespace KlondikeSolitaireSDK {
namespace {

using P = SolitairePos;

// Piles and faces of the whole table.
std::string TableText(SolitaireGameData& data) {
    return SolitaireHelper::GetDeskDataSaveContent(data.deskData);
}

// 52 cards, 52 different ids, lowest 1 and highest 52 together mean that each id from 1 to 52 is
// there once. The ASSERT macros need the void return.
void ExpectEveryCardOnce(SolitaireGameData& data) {
    std::set<int> ids;
    int count = 0;
    for (const SolitaireCardList& pile : data.deskData.deskData) {
        for (const SolitaireCardPtr& card : pile) {
            ids.insert(card->GetId());
            ++count;
        }
    }
    ASSERT_EQ(count, 52);
    ASSERT_EQ(ids.size(), 52u);
    ASSERT_EQ(*ids.begin(), 1);
    ASSERT_EQ(*ids.rbegin(), 52);
}

// Random players: legal moves, taps on the stock, undo, reshuffles and magic moves, with illegal steps thrown in.
TEST(RandomGames, TableHoldsEveryCardOnceIllegalStepsChangeNothingAndUndoRestores) {
    // Fixed seeds make a failing game come back under the same game and action number.
    std::mt19937 chance(2024);
    Velmora::RandomStream stream(2024);
    const Velmora::ScopedRandomStream use(stream);
    // Magic moves with cards left in the stock log an error, as the stuck window never offers them then.
    const Velmora::Log::Sink previous = Velmora::Log::SetSink([](Velmora::LogLevel, std::string_view) {});
    for (int game = 0; game < 100; ++game) {
        Testing::SolitaireTable table(static_cast<std::int32_t>(chance() % 100000), game % 2 == 1);
        // Draw mode alternates and every third game has limited flips, so six games in a row cover
        // all the pairings: game 0 is draw one with limited flips, game 3 draw three.
        table.param->isInfiniteFlip = game % 3 != 0;
        table.controller.GenerateSolitaire();
        SolitaireGameData& data = table.Data();
        std::vector<std::string> before; // the table before each move that can be undone
        for (int action = 0; action < 250 && !table.controller.IsLevelFinished(); ++action) {
            const std::string now = TableText(data);
            const int roll = static_cast<int>(chance() % 100);
            // With nothing to undo, a roll below 15 falls through to the reshuffle. A reshuffle or
            // a magic move must empty the history, hence the cleared stack.
            if (roll < 15 && table.controller.CanUndo()) {
                ASSERT_TRUE(table.controller.Undo());
                ASSERT_EQ(TableText(data), before.back()) << "game " << game << " action " << action;
                before.pop_back();
            } else if (roll < 17) {
                table.controller.ReShuffleLogic();
                before.clear();
            } else if (roll < 19) {
                SolitaireFreeStep magic = table.controller.MagicFreeCheatStep();
                if (magic.IsValid()) {
                    ASSERT_TRUE(table.controller.ExecuteMoveCardsByStep(magic, SolitaireMoveType::Magic));
                    before.clear();
                }
            } else if (roll < 35) {
                const auto start = static_cast<P>(chance() % 13);
                const auto end = static_cast<P>(chance() % 13);
                const int count = static_cast<int>(chance() % 14);
                SolitaireStep step(start, end, count);
                // A random step that happens to be legal is skipped here; legal moves are played
                // in the last branch.
                if (count != table.controller.CalMoveCount(start, end) || !step.IsValid()) {
                    ASSERT_FALSE(table.controller.ExecuteMoveCardsByStep(step, SolitaireMoveType::Drag));
                    ASSERT_EQ(TableText(data), now);
                }
            } else {
                std::vector<SolitaireStep> legal;
                for (int start = 1; start <= 12; ++start) {
                    for (int end = 2; end <= 12; ++end) {
                        if (const int count = table.controller.CalMoveCount(P(start), P(end)); count > 0) {
                            legal.emplace_back(P(start), P(end), count);
                        }
                    }
                }
                // The stock tap is added unconditionally, so the list is never empty and the
                // modulo below never divides by zero. The tap may be refused, and then nothing is
                // pushed.
                legal.push_back(table.controller.GenerateTapStep(P::Close, table.controller.GetDrawCount()));
                SolitaireStep step = legal[chance() % legal.size()];
                if (table.controller.ExecuteMoveCardsByStep(step, SolitaireMoveType::Tap)) {
                    before.push_back(now);
                }
            }
            ExpectEveryCardOnce(data);
            ASSERT_EQ(before.size(), data.moveHistory.size());
        }
    }
    Velmora::Log::SetSink(previous);
}

} // namespace
} // namespace KlondikeSolitaireSDK
