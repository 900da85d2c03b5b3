/*
 * Pins down how a seed becomes a table. The random generator, whole deals and the ids in the stock
 * are compared with fixed values, so a change in the arithmetic or in the order of dealing shows
 * here. Further tests deal again within one controller and check which parameters decide the seed,
 * the reported level and the number of recycles. The SolitaireTable constructor has already dealt,
 * so a parameter changed afterwards needs another GenerateSolitaire to count.
 */
#include <gmock/gmock.h>

#include "solitaire/SolitaireHelper.h"
#include "support/solitaire/SolitaireTable.h"
#include "utils/ToolConsistentRandom.h"

namespace KlondikeSolitaireSDK {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Testing::SolitaireTable;

// Ids from the bottom of the pile to its top, so a comparison also checks the order.
std::vector<int> Ids(const SolitaireCardList& pile) {
    std::vector<int> ids;
    for (const SolitaireCardPtr& card : pile) {
        ids.push_back(card->GetId());
    }
    return ids;
}

TEST(Deal, GeneratorIsTheFractionOfTheSineTimesTenThousand) {
    Velmora::ToolConsistentRandom::SetSeed(0);
    EXPECT_EQ(Velmora::ToolConsistentRandom::Random(), 0.0);
    // The seed is now 1: sin(1) * 10000 is about 8414.7098, and its fraction is the result. Each
    // call uses the seed and then adds one, hence 2 after two calls.
    EXPECT_EQ(Velmora::ToolConsistentRandom::Random(), 0.7098480789645691);
    EXPECT_EQ(Velmora::ToolConsistentRandom::Seed(), 2);
}

TEST(Deal, SeedOneDealsTheKnownTable) {
    SolitaireTable table(1, false);
    const SolitaireDeskData& desk = table.Data().deskData;
    EXPECT_EQ(table.Text(SolitairePos::Desk0), "JC");
    EXPECT_EQ(table.Text(SolitairePos::Desk1), "-JS JH");
    EXPECT_EQ(table.Text(SolitairePos::Desk2), "-9S -KS AS");
    EXPECT_EQ(table.Text(SolitairePos::Desk3), "-8S -AC -9H 8C");
    EXPECT_EQ(table.Text(SolitairePos::Desk4), "-5H -QH -6S -3H 4S");
    EXPECT_EQ(table.Text(SolitairePos::Desk5), "-TC -AH -3S -7S -2D 5D");
    EXPECT_EQ(table.Text(SolitairePos::Desk6), "-3D -JD -7H -AD -5C -7D 2H");
    EXPECT_THAT(Ids(desk.GetCardList(SolitairePos::Close)),
                ElementsAreArray(
                    {17, 21, 8, 13, 41, 35, 29, 33, 49, 26, 44, 19, 25, 22, 51, 10, 32, 4, 23, 39, 6, 28, 30, 38}));
    for (const SolitaireCardPtr& card : desk.GetCardList(SolitairePos::Close)) {
        EXPECT_FALSE(card->visible);
    }
    // The columns take 1 + 2 + ... + 7 = 28 cards and the stock the other 24, so the waste and the
    // foundations, positions 1 to 5, start empty.
    for (int pos = 1; pos <= 5; ++pos) {
        EXPECT_TRUE(desk.GetCardList(ToPos(pos)).empty());
    }
}

TEST(Deal, SeedHundredDealsTheKnownTops) {
    SolitaireTable table(100, true);
    std::vector<int> tops;
    // Positions 6 to 12 are the seven columns.
    for (int pos = 6; pos <= 12; ++pos) {
        tops.push_back(table.Data().deskData.GetCardList(ToPos(pos)).back()->GetId());
    }
    EXPECT_THAT(tops, ElementsAre(18, 51, 31, 19, 47, 4, 39));
    EXPECT_EQ(table.Data().deskData.GetCloseList().back()->GetId(), 10);
}

TEST(Deal, RedealingGivesTheSameTableInTheSameRecordAndForcedSeedsWin) {
    SolitaireTable table(777, false);
    // This is a pointer to the live record, not a copy, and later deals overwrite what it points
    // to. The text taken on the next line is what keeps the first deal for comparison.
    const auto snapshot = table.controller.GetGameData();
    const std::string first = SolitaireHelper::GetDeskDataSaveContent(snapshot->deskData);
    // Dealing another seed in between makes sure that the last deal really builds the table anew.
    table.param->curSeed = 5;
    table.controller.GenerateSolitaire();
    table.param->curSeed = 777;
    table.param->hareLevel = SolitaireHardLevel::Hard;
    const SolitaireInitResult result = table.controller.GenerateSolitaire();
    EXPECT_EQ(table.controller.GetGameData(), snapshot);
    EXPECT_EQ(SolitaireHelper::GetDeskDataSaveContent(snapshot->deskData), first);
    EXPECT_EQ(result.hardLevel, SolitaireHardLevel::Hard);
    EXPECT_TRUE(result.isSuccess && result.isSeedFromLib);

    // `curSeed` is still 777 and the level still Hard, yet the forced seed wins and the level is
    // reported as None.
    table.param->debugForceSeed = 5;
    const SolitaireInitResult forced = table.controller.GenerateSolitaire();
    EXPECT_EQ(forced.seed, 5);
    EXPECT_EQ(forced.hardLevel, SolitaireHardLevel::None);
    EXPECT_NE(SolitaireHelper::GetDeskDataSaveContent(snapshot->deskData), first);
}

TEST(Deal, RecycleAllowanceFollowsTheParameters) {
    struct Case {
        bool infinite;
        bool draw3;
        int flips;
    };
    // Without the unlimited setting, drawing one card allows 10 recycles and drawing three allows
    // 30.
    for (const Case& c : {Case{true, false, 1000000000}, Case{false, false, 10}, Case{false, true, 30}}) {
        SolitaireTable table(3, c.draw3);
        table.param->isInfiniteFlip = c.infinite;
        table.controller.GenerateSolitaire();
        EXPECT_EQ(table.Data().leftFlipTimes, c.flips);
    }
}

} // namespace
} // namespace KlondikeSolitaireSDK
