#include <gmock/gmock.h>
#include <malloc.h>

#include "playtest/DealSolver.h"
#include "solitaire/SolitaireHelper.h"
#include "support/solitaire/SolitaireTable.h"

namespace KlondikeSolitaireSDK {
namespace {

using Velmora::DealRules;
using Velmora::SolveDeal;
using Velmora::TableKey;

/// The game's quick play after a move to a foundation: its collect steps, one at a time, until it offers none.
void QuickPlay(SolitaireController& controller) {
    for (int guard = 0; guard < 52; ++guard) {
        SolitaireStep step = controller.GetQuickPlayForCollectStep(PokerSuit::Spade, {});
        if (!step.IsValid()) {
            return;
        }
        ASSERT_TRUE(controller.ExecuteMoveStep(step));
    }
}

// The solver's line, played through the rules engine with and without the game's quick play: every step is one the
// engine takes, the table after it is the one the line foresaw, and the deal ends won. A line that foresaw the wrong
// table sends the driver planning round in circles.
TEST(DealSolver, LinesPlayThroughTheRulesEngineAsForeseenWithQuickPlayOrWithout) {
    int solved = 0;
    int collectedByQuickPlay = 0;
    constexpr int kDeals = 16;
    for (int deal = 0; deal < kDeals; ++deal) {
        const bool draw3 = deal % 3 == 2;
        const bool quickPlay = deal % 2 == 0;
        SCOPED_TRACE(testing::Message() << "deal " << deal << (draw3 ? ", draw 3" : "")
                                        << (quickPlay ? ", quick" : ""));
        Testing::SolitaireTable table(1000 + 37 * deal, draw3);
        table.param->isInfiniteFlip = deal % 4 != 3;
        table.controller.GenerateSolitaire();
        SolitaireGameData& data = table.Data();
        const DealRules rules{.drawCount = draw3 ? 3 : 1,
                              .leftRecycles = table.param->isInfiniteFlip ? 1000000 : data.leftFlipTimes,
                              .quickPlay = quickPlay};
        const std::optional<Velmora::DealLine> line = SolveDeal(data.deskData, rules, 60000);
        if (!line) {
            continue;
        }
        ++solved;
        ASSERT_EQ(line->steps.size(), line->tables.size());
        for (std::size_t index = 0; index < line->steps.size(); ++index) {
            SolitaireStep step = line->steps[index];
            ASSERT_TRUE(table.controller.ExecuteMoveStep(step)) << "step " << index << " refused";
            if (quickPlay && SolitaireHelper::IsInFinal(step.end)) {
                const int before = data.deskData.GetCollectCount();
                QuickPlay(table.controller);
                collectedByQuickPlay += data.deskData.GetCollectCount() - before;
            }
            ASSERT_EQ(TableKey(data.deskData), line->tables[index]) << "after step " << index;
        }
        EXPECT_TRUE(table.controller.IsLevelFinished());
    }
    // Most deals are won within the budget, and quick play had cards of its own to collect.
    EXPECT_GE(solved, kDeals * 3 / 4);
    EXPECT_GT(collectedByQuickPlay, 20);
}

// A search that spends its budget sees tens of thousands of tables. It must give their memory back to the system when
// it ends: the driver runs it inside the game it measures, whose heap keeps freed pages for good once anything lies
// above them. Trimming is held off here, as such a pin would.
TEST(DealSolver, GivesBackTheTablesItSawWhenItEnds) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps no heap of this kind";
#endif
    Testing::SolitaireTable table(1000, false);
    table.controller.GenerateSolitaire();
    const DealRules noRecycle{.leftRecycles = 0};
    ASSERT_EQ(mallopt(M_TRIM_THRESHOLD, 1 << 30), 1);
    const std::size_t before = mallinfo2().arena;
    const std::optional<Velmora::DealLine> line = SolveDeal(table.Data().deskData, noRecycle, 160000);
    const std::size_t after = mallinfo2().arena;
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    ASSERT_FALSE(line) << "the deal was won, so the budget was not spent";
    EXPECT_LT(after - before, std::size_t{1} << 20) << "the heap grew by " << (after - before) / 1024 << " KiB";
}

} // namespace
} // namespace KlondikeSolitaireSDK
