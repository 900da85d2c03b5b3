/*
 * Checks that the shipped bingo and puzzle tables can be played, reading the CSV files directly
 * from the tables directory. Bingo cards are played ball by ball against a separate line check,
 * while puzzle rows go through the controller's own parsing and the parsed result is examined.
 */
#include <fstream>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "data/config/ConfigTable.h"
#include "economy/logic/ItemHelper.h"
#include "events/logic/MiniGameBingoCtrl.h"
#include "events/logic/MiniGamePuzzleCtrl.h"

namespace Velmora {
namespace {

template <class Record>
std::vector<Record> ShippedRows(const std::string& name) {
    std::ifstream file(std::string(VELMORA_TABLES_DIR) + "/" + name + ".csv");
    std::stringstream text;
    text << file.rdbuf();
    return ConfigTableRows::FromCsv(text.str())->As<Record>();
}

// Cells are numbered 1 to 25 row by row. For k = 0 the row is 1 to 5 and the column 1, 6, 11, 16,
// 21; the diagonals are 1, 7, 13, 19, 25 and 5, 9, 13, 17, 21.
bool HasLine(const std::set<int>& marked) {
    const auto all = [&](auto cellOf) {
        for (int i = 0; i < 5; ++i) {
            if (!marked.contains(cellOf(i))) {
                return false;
            }
        }
        return true;
    };
    for (int k = 0; k < 5; ++k) {
        if (all([k](int i) { return k * 5 + i + 1; }) || all([k](int i) { return i * 5 + k + 1; })) {
            return true;
        }
    }
    return all([](int i) { return i * 6 + 1; }) || all([](int i) { return i * 5 + (4 - i) + 1; });
}

// Each card must be won by exactly its last scripted ball, pay no cell twice and need no more blank numbers than
// exist; the fourth of a round pays a fish and the others only coins and diamonds.
TEST(MiniGameTables, EveryBingoCardIsWonByItsLastScriptedBall) {
    const std::vector<MiniGameBingoConfig> cards = ShippedRows<MiniGameBingoConfig>("MiniGameBingoConfig");
    ASSERT_GE(cards.size(), 12u);
    ASSERT_EQ(cards.size() % 4, 0u);
    for (size_t i = 0; i < cards.size(); ++i) {
        const MiniGameBingoConfig& card = cards[i];
        std::set<int> marked(card.CompleteIndex.begin(), card.CompleteIndex.end());
        // The cells marked from the start must not already make a line, or the card would be won
        // before a ball is drawn.
        EXPECT_FALSE(HasLine(marked)) << card.Id;
        int blanks = 0;
        for (size_t ball = 0; ball < card.BallOrder.size(); ++ball) {
            const int cell = card.BallOrder[ball];
            // Zero or less is a blank: it uses up a ball and marks nothing.
            if (cell <= 0) {
                ++blanks;
                continue;
            }
            EXPECT_LE(cell, 25) << card.Id;
            // The set already holds the starting cells, so a ball that hits one of those counts as
            // a repeat too.
            EXPECT_TRUE(marked.insert(cell).second) << card.Id << " repeats cell " << cell;
            // The equality checks both directions: no line before the last ball, and a line with
            // it.
            EXPECT_EQ(HasLine(marked), ball + 1 == card.BallOrder.size()) << card.Id << " ball " << ball + 1;
        }
        EXPECT_LE(blanks, 50) << card.Id;
        if (i % 4 == 3) {
            EXPECT_EQ(ItemHelper::GetItemClass(card.RewardId1), 40) << card.Id;
        } else {
            for (int id : {card.RewardId1, card.RewardId2}) {
                EXPECT_THAT(id, testing::AnyOf(0, 20001, 20004)) << card.Id;
            }
        }
    }
}

TEST(MiniGameTables, EveryPuzzlePictureIsPlayable) {
    MiniGamePuzzleCtrl puzzle;
    const std::vector<MiniGamePuzzleConfig> rows = ShippedRows<MiniGamePuzzleConfig>("MiniGamePuzzleConfig");
    puzzle.LoadConfigData(rows);
    for (int id = static_cast<int>(MiniGamePuzzleId::FirstPuzzle);
         id <= static_cast<int>(MiniGamePuzzleId::ThirdPuzzle); ++id) {
        const MiniGamePuzzleEasyConfig* easy = puzzle.GetEasyConfig(id);
        // Asserted and not just expected, since the pointer is dereferenced right below.
        ASSERT_NE(easy, nullptr) << id;
        EXPECT_THAT(easy->costs, testing::ElementsAre(12, 24, 36)) << id;
        // Counted through a set, so a key area listed twice does not help to reach three.
        EXPECT_GE(std::set<int>(easy->keyAreaIds.begin(), easy->keyAreaIds.end()).size(), 3u) << id;
        EXPECT_EQ(ItemHelper::GetItemClass(easy->config.FishRewardId), 40) << id;
        for (const auto& item : easy->reward1) {
            EXPECT_EQ(ItemHelper::GetItemClass(item.ID), 20) << id;
        }
    }
}

} // namespace
} // namespace Velmora
