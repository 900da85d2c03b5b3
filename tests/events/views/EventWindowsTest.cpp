/*
 * Covers two event windows: which full line a bingo card reports, and how often the tournament
 * reward window pays. The bingo cases call ChooseLine directly on cards built by Card(), so they
 * need no window. The reward case instantiates the window from the mounted pack, fills it, opens
 * it and clicks its real buttons.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "events/views/MiniGameBingoUI.h"
#include "events/views/StarRankUI.h"
#include "support/base/SaveFixture.h"

namespace Velmora {
namespace {

/// A card with the given cells (1-25, row by row) marked.
std::vector<std::vector<MiniGameBingoItemData>> Card(const std::vector<int>& marked) {
    // Cell 14, for example, becomes index 13 and lands in row 2, column 3, both counted from 0.
    std::vector<std::vector<MiniGameBingoItemData>> map(5, std::vector<MiniGameBingoItemData>(5));
    for (const int cell : marked) {
        map[(cell - 1) / 5][(cell - 1) % 5].selected = true;
    }
    return map;
}

TEST(BingoLineTest, TheWinningLineFollowsRowsThenTheFirstColumnsThenTheDiagonals) {
    struct Case {
        const char* what;
        std::vector<int> marked;
        std::vector<int> line; // 0-based cells
    };
    // Marked cells count from 1 and expected cells from 0, so row 11-15 is expected as 10-14.
    // Where two lines are full, the case fixes which one wins: cells 1-5 with 1, 6, 11, 16, 21
    // give the column, and two full diagonals give the one from the top right.
    const std::vector<Case> cases{
        {"a row alone", {11, 12, 13, 14, 15}, {10, 11, 12, 13, 14}},
        {"the first column replaces a row", {1, 2, 3, 4, 5, 6, 11, 16, 21}, {0, 5, 10, 15, 20}},
        {"a later column is not looked at once a row was found", {1, 2, 3, 4, 5, 9, 14, 19, 24}, {0, 1, 2, 3, 4}},
        {"a later column when nothing else is full", {3, 8, 13, 18, 23}, {2, 7, 12, 17, 22}},
        {"the diagonal replaces a row", {1, 7, 13, 19, 25, 11, 12, 14, 15}, {0, 6, 12, 18, 24}},
        {"the other diagonal comes last", {1, 7, 13, 19, 25, 5, 9, 17, 21}, {4, 8, 12, 16, 20}},
        {"no line", {1, 2, 3, 4, 7}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MiniGameBingoUI::ChooseLine(Card(c.marked)), c.line) << c.what;
    }
}

/// The tournament's end reward window from the shipped pack, its claim counted.
class StarRankRewardTest : public SaveTest {
protected:
    // The window is instantiated from the pack, so the pack has to be mounted before the test body
    // runs.
    StarRankRewardTest() { EXPECT_TRUE(Assets::Mount(Assets::DefaultPack())); }
};

TEST_F(StarRankRewardTest, CloseAndClaimPayOnceBetweenThem) {
    Node* root = Assets::Instantiate("events/StarRankRewardUI");
    ASSERT_NE(root, nullptr);
    auto* window = root->GetComponent<StarRankRewardUI>();
    ASSERT_NE(window, nullptr);
    int claims = 0;
    RankListRewardUIData record;
    record.onClaim = [&claims] { ++claims; };
    record.finalRank = 3;
    record.finalRewards = 500;
    window->InitExternalData(record);
    window->AfterOpen();
    // Closing counts as claiming, so this first click pays. The two clicks after it must add
    // nothing, whichever button they come from.
    window->closeButton->Click();
    window->claimButton->Click();
    window->closeButton->Click();
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(window->claimButton->interactable);
    EXPECT_FALSE(window->closeButton->interactable);
    root->DestroyImmediately();
}

} // namespace
} // namespace Velmora
