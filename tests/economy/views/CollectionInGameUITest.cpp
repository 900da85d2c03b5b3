#include <gtest/gtest.h>

#include "economy/logic/KnapsackUIConst.h"
#include "economy/views/CardDeckDetailUI.h"
#include "economy/views/CollectionInGameUI.h"

namespace Velmora {
namespace {

int Id(PokerCardId id) {
    return static_cast<int>(id);
}

// Aces, then kings down to twos, each rank hearts, spades, diamonds, clubs; the draw-card lists split it at 16.
TEST(KnapsackUIConst, OrdersTheDeckByRankFromTheAcesAndSplitsItAfterTheJacks) {
    const auto& show = KnapsackUIConst::CARDDECKDETAIL_SHOW_LIST;
    const int firsts[] = {1, 40, 14, 27, 13, 52, 26, 39, 12, 51, 25, 38};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Id(show[i]), firsts[i]) << i;
    }
    const int twos[] = {2, 41, 15, 28};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Id(show[48 + i]), twos[i]) << i;
    }
    std::vector<bool> seen(53, false);
    for (PokerCardId id : show) {
        ASSERT_GE(Id(id), 1);
        ASSERT_LE(Id(id), 52);
        EXPECT_FALSE(seen[Id(id)]) << Id(id);
        seen[Id(id)] = true;
    }
    EXPECT_EQ(Id(KnapsackUIConst::DRAWCARD_PRIORITY_CARD_LIST[12]), 11);
    EXPECT_EQ(Id(KnapsackUIConst::DRAWCARD_PRIORITY_CARD_LIST[15]), 37);
    EXPECT_EQ(Id(KnapsackUIConst::DRAWCARD_NONPRIORITY_CARD_LIST[0]), 10);
    EXPECT_EQ(Id(KnapsackUIConst::DRAWCARD_NONPRIORITY_CARD_LIST[3]), 36);
}

// Always 13 rows of 4 in the show order; the veil lifts from every card of an owned deck and of no other.
TEST(CardDeckDetailUI, BuildsThirteenRowsOfFourOwnedWithTheDeck) {
    for (const bool own : {false, true}) {
        OwnCardDeckData deck;
        deck.CardDeckId = 12003;
        deck.IsOwn = own;
        const auto rows = CardDeckDetailUI::BuildRows(deck, nullptr);
        ASSERT_EQ(rows.size(), 13u);
        for (size_t r = 0; r < rows.size(); ++r) {
            ASSERT_EQ(rows[r].pokerDatas.size(), 4u);
            for (size_t c = 0; c < 4; ++c) {
                const PokerData& card = rows[r].pokerDatas[c];
                EXPECT_EQ(card.pockerCardId, KnapsackUIConst::CARDDECKDETAIL_SHOW_LIST[r * 4 + c]);
                EXPECT_EQ(card.cardDeckId, 12003);
                EXPECT_EQ(card.isOwn, own);
            }
        }
    }
}

// Centred on the target cell, but never past either end of the row; a narrow row as the rule places it.
TEST(CollectionInGameUI, PlacesARowCentredOnItsTargetWithinItsEnds) {
    struct Case {
        float width, rowWidth, cellX, expected;
    };
    const Case cases[] = {
        {600, 1200, 100, 0},     // near the start: flush left
        {600, 1200, 700, -400},  // in the middle: centred
        {600, 1200, 1150, -600}, // near the end: flush right
        {600, 400, 100, 0},      // a narrow row, target near its start: flush left
        {600, 400, 350, 200},    // target past its middle: W - C beats the centring
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CollectionInGameUI::RowPlacement(c.width, c.rowWidth, c.cellX), c.expected)
            << c.width << " " << c.rowWidth << " " << c.cellX;
    }
}

// The 52 cards stand 10/52 s apart on the ring, and after a lap of 10 s every card is where it started.
TEST(CollectionAniLayer, SpacesTheCardsEvenlyAndTurnsOnceInTenSeconds) {
    EXPECT_FLOAT_EQ(CollectionAniLayer::CardTravelTime(0, 0), 0);
    EXPECT_NEAR(CollectionAniLayer::CardTravelTime(0, 1), -10.0f / 52, 1e-6);
    EXPECT_NEAR(CollectionAniLayer::CardTravelTime(3, 51), 3 - 510.0f / 52, 1e-5);
    const Path ring = Path::Through({{3.6f, 0}, {0, 3.6f}, {-3.6f, 0}, {0, -3.6f}}, true);
    for (const int index : {0, 17, 51}) {
        const float start = CollectionAniLayer::CardTravelTime(0, index);
        const float lap = CollectionAniLayer::CardTravelTime(CollectionAniLayer::TIME_OF_CIRCLE, index);
        const Vec2 a = ring.Sample(start / CollectionAniLayer::TIME_OF_CIRCLE);
        const Vec2 b = ring.Sample(lap / CollectionAniLayer::TIME_OF_CIRCLE);
        EXPECT_NEAR(a.x, b.x, 1e-3) << index;
        EXPECT_NEAR(a.y, b.y, 1e-3) << index;
    }
}

// Not owned, or owned with its unlock still to play: locked; otherwise open.
TEST(CollectionCardFaceItem, ShowsAPendingDeckLocked) {
    OwnCardDeckData deck;
    deck.CardDeckId = 12003;
    EXPECT_EQ(CollectionCardFaceItem::LockStateOf(deck, 0), CollectionLockState::Lock);
    deck.IsOwn = true;
    EXPECT_EQ(CollectionCardFaceItem::LockStateOf(deck, 12003), CollectionLockState::Lock);
    EXPECT_EQ(CollectionCardFaceItem::LockStateOf(deck, 12002), CollectionLockState::Unlock);
    EXPECT_EQ(CollectionCardFaceItem::LockStateOf(deck, 0), CollectionLockState::Unlock);
}

} // namespace
} // namespace Velmora
