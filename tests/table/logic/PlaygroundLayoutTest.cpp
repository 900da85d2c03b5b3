#include "table/logic/PlaygroundLayout.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using KlondikeSolitaireSDK::PokerSuit;
using KlondikeSolitaireSDK::SolitaireCardData;

/// The shipped right-handed anchors and the spacings of the art table.
PlaygroundLayout ShippedLayout() {
    PlaygroundLayout layout;
    layout.anchors = {{318, -230}, {212, -230}, {-318, -230}, {-318, -420}, {0, -1200}, {176, -230}, {318, -340}};
    layout.spacing = {36, 44, 64, 16, false};
    return layout;
}

/// A pile of `faceDown` face-down cards under `faceUp` face-up ones.
void Fill(SolitaireDeskData& desk, SolitairePos pos, int faceDown, int faceUp) {
    for (int index = 0; index < faceDown + faceUp; ++index) {
        auto card = std::make_shared<SolitaireCardData>(PokerSuit::Club, index % 13);
        card->visible = index >= faceDown;
        desk.GetCardList(pos).push_back(card);
    }
}

TEST(PlaygroundLayoutTest, ColumnsSpaceFaceUpCardsByTheColumnsWholeSize) {
    const PlaygroundLayout layout = ShippedLayout();
    SolitaireDeskData desk;
    desk.Clear();
    Fill(desk, SolitairePos::Desk2, 3, 15);
    // 18 cards: face-down steps of 16, face-up steps of vmax.
    EXPECT_EQ(layout.GetCardPos(desk, SolitairePos::Desk2, 3, 3), Vec2(-318 + 212, -420 - 48));
    EXPECT_EQ(layout.GetCardPos(desk, SolitairePos::Desk2, 5, 3), Vec2(-106, -420 - 48 - 88));
    // From the 19th card every face-up gap moves by (vmax - vmin) / 5 a card; the minimum lies above the maximum,
    // so a long column closes up.
    Fill(desk, SolitairePos::Desk2, 0, 1);
    EXPECT_FLOAT_EQ(layout.GetVisibleCardIntervalV(19), 44 - 4);
    EXPECT_FLOAT_EQ(layout.GetCardPos(desk, SolitairePos::Desk2, 4, 3).y, -420 - 48 - 40);
    EXPECT_FLOAT_EQ(layout.GetVisibleCardIntervalV(23), 44 - 20);
    // Turning a card up leaves the spacing alone; look-through spaces face-down cards like face-up ones.
    PlaygroundLayout lookThrough = layout;
    lookThrough.spacing.lookThrough = true;
    EXPECT_FLOAT_EQ(lookThrough.GetCardPos(desk, SolitairePos::Desk2, 2, 3).y, -420 - 88);
}

TEST(PlaygroundLayoutTest, WasteFansLeftFromItsAnchorAndFoundationsStackOnTheirAnchors) {
    const PlaygroundLayout layout = ShippedLayout();
    SolitaireDeskData desk;
    desk.Clear();
    EXPECT_EQ(layout.GetCardPos(desk, SolitairePos::Open, 0, 0), Vec2(212, -230));
    EXPECT_EQ(layout.GetCardPos(desk, SolitairePos::Open, 1, 1), Vec2(212, -230));
    EXPECT_EQ(layout.GetCardPos(desk, SolitairePos::Open, 0, 1), Vec2(212 - 36, -230));
    const float five[] = {212 - 72, 212 - 72, 212 - 72, 212 - 36, 212};
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(layout.GetCardPos(desk, SolitairePos::Open, index, 4).x, five[index]) << index;
        EXPECT_EQ(layout.GetCardPos(desk, SolitairePos::Open, index, 0).x, 212) << index;
    }
    EXPECT_EQ(layout.GetCardPos(desk, SolitairePos::Final2, 7, 0), Vec2(-318 + 212, -230));
    EXPECT_EQ(layout.GetCardPos(desk, SolitairePos::Close, 12, 0), Vec2(318, -230));
    EXPECT_EQ(layout.GetCardPos(desk, SolitairePos::None, 0, 0), Vec2(0, -1200));
}

TEST(PlaygroundLayoutTest, TheLeftHandMirrorsStockWasteFanAndFoundationRowButNotTheColumns) {
    const PlaygroundLayout right = ShippedLayout();
    const PlaygroundAnchors left = PlaygroundLayout::ForHand(right.anchors, 36, false);
    EXPECT_EQ(left.close, Vec2(-318, -230));
    EXPECT_EQ(left.openTopBtn, Vec2(-176, -230));
    // The fan [x - 2I, x] lands on the mirror of [140, 212], and the row [x, x + 318] on that of [-318, 0].
    EXPECT_EQ(left.open, Vec2(-140, -230));
    EXPECT_EQ(left.final0, Vec2(0, -230));
    EXPECT_EQ(left.desk0, right.anchors.desk0);
    EXPECT_EQ(left.closeTip, Vec2(-318, -340));
    const PlaygroundAnchors back = PlaygroundLayout::ForHand(right.anchors, 36, true);
    EXPECT_EQ(back.open, right.anchors.open);
    EXPECT_EQ(back.final0, right.anchors.final0);
}

TEST(PlaygroundLayoutTest, ADropLandsOnTheNearestLegalPileWithinACardsSize) {
    const PlaygroundLayout layout = ShippedLayout();
    SolitaireDeskData desk;
    desk.Clear();
    Fill(desk, SolitairePos::Desk3, 1, 1);
    const Vec2 top = layout.GetTopSlot(desk, SolitairePos::Desk3);
    const auto anyMove = [](SolitairePos, SolitairePos, int) { return true; };
    EXPECT_EQ(layout.GetDragEndPos(desk, SolitairePos::Desk0, top + Vec2(101.9f, -150), 1, anyMove),
              SolitairePos::Desk3);
    // Beside it, the next column's free slot is nearer than this one's.
    EXPECT_EQ(layout.GetDragEndPos(desk, SolitairePos::Desk0, top + Vec2(101, 0), 1, anyMove), SolitairePos::Desk4);
    // 102 beside it reaches the neighbouring column's box instead, which forbids the move.
    const auto onlyDesk3 = [](SolitairePos, SolitairePos end, int) { return end == SolitairePos::Desk3; };
    EXPECT_EQ(layout.GetDragEndPos(desk, SolitairePos::Desk0, top + Vec2(102, 0), 1, onlyDesk3), SolitairePos::None);
    EXPECT_EQ(layout.GetDragEndPos(desk, SolitairePos::Desk0, top + Vec2(101, 0), 1, onlyDesk3), SolitairePos::Desk3);
    // The start pile is never a target.
    EXPECT_EQ(layout.GetDragEndPos(desk, SolitairePos::Desk3, top, 1, onlyDesk3), SolitairePos::None);

    // An empty column is tested one face-down step above its anchor but scored against the anchor itself.
    const Vec2 anchor = layout.GetCardPos(desk, SolitairePos::Desk5, 0, 0);
    EXPECT_TRUE(layout.CheckRectInSidePosArea(desk, SolitairePos::Desk5, anchor + Vec2(0, 16 + 159.5f)));
    EXPECT_FALSE(layout.CheckRectInSidePosArea(desk, SolitairePos::Desk5, anchor + Vec2(0, -16 - 160 + 16 + 16)));
    EXPECT_FLOAT_EQ(layout.GetRectInSidePosAreaScore(desk, SolitairePos::Desk5, anchor + Vec2(10, 20)), 262 - 30);
}

TEST(PlaygroundLayoutTest, OnEqualScoresAFoundationBeatsAColumn) {
    PlaygroundLayout layout = ShippedLayout();
    // A foundation row laid over the columns, so that foundation 0 and column 0 share their slots.
    layout.anchors.final0 = layout.anchors.desk0;
    SolitaireDeskData desk;
    desk.Clear();
    const auto anyMove = [](SolitairePos, SolitairePos, int) { return true; };
    EXPECT_EQ(layout.GetDragEndPos(desk, SolitairePos::Open, layout.anchors.desk0, 1, anyMove), SolitairePos::Final0);
}

} // namespace
} // namespace Velmora
