/*
 * Turns a pile, a card index and the desk's card counts into a position, and uses the same
 * positions to decide where a dragged run lands. GetCardPos is the centre of it: GetTopSlot and
 * GetNextSlot call it for the last card and the first free place. GetDragEndPos then tests overlap
 * against the top slot but ranks the piles by distance to the next slot. No method changes the
 * desk or the anchors, so results depend only on what is passed in and on the two public records.
 */
#include "table/logic/PlaygroundLayout.h"

#include <cmath>

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireVisible;
using KlondikeSolitaireSDK::ToIndex;
using KlondikeSolitaireSDK::ToPos;

float PlaygroundLayout::GetVisibleCardIntervalV(int cardCountInPos) const {
    if (cardCountInPos < 19) {
        return spacing.visibleVMax;
    }
    return spacing.visibleVMax +
           static_cast<float>(cardCountInPos - 18) / 5.0f * (spacing.visibleVMax - spacing.visibleVMin);
}

Vec2 PlaygroundLayout::GetCardPos(const SolitaireDeskData& desk, SolitairePos pos, int innerIndex,
                                  int invisibleCountInPos) const {
    const int index = ToIndex(pos);
    if (pos == SolitairePos::Close) {
        return anchors.close;
    }
    if (pos == SolitairePos::Open) {
        const int top = invisibleCountInPos;
        Vec2 slot = anchors.open;
        // With two waste cards the top one (index 1) lies on the anchor and index 0 one step to
        // its left.
        if (top == 1) {
            slot.x += spacing.openH * static_cast<float>(innerIndex - 1);
        } else if (top >= 2) {
            // From three cards on, the fan is at most three places wide. With five cards, top is
            // 4: index 4 lies on the anchor, index 3 one step left, and indexes 0 to 2 share the
            // place two steps left.
            if (innerIndex == top - 1) {
                slot.x -= spacing.openH;
            } else if (innerIndex < top - 1) {
                slot.x -= 2 * spacing.openH;
            }
        }
        return slot;
    }
    if (index >= ToIndex(SolitairePos::Final0) && index <= ToIndex(SolitairePos::Final3)) {
        return anchors.final0 +
               Vec2(static_cast<float>(index - ToIndex(SolitairePos::Final0)) * CARD_INTERVAL_H_FINAL, 0);
    }
    if (index >= ToIndex(SolitairePos::Desk0) && index <= ToIndex(SolitairePos::Desk6)) {
        const float faceDown = spacing.lookThrough ? spacing.visibleVMax : spacing.invisibleV;
        const int k = invisibleCountInPos;
        float offset = 0;
        // Index k is the first face-up card and still lies k face-down steps from the anchor,
        // because only face-down cards are above it. With k = 3, a face-down step of 10 and a
        // face-up step of 30, card 5 lies 3 * 10 + 2 * 30 = 90 below the anchor.
        if (innerIndex <= k) {
            offset = faceDown * static_cast<float>(innerIndex);
        } else {
            const int n = static_cast<int>(desk.GetCardList(pos).size());
            offset = faceDown * static_cast<float>(k) + GetVisibleCardIntervalV(n) * static_cast<float>(innerIndex - k);
        }
        return {anchors.desk0.x + static_cast<float>(index - ToIndex(SolitairePos::Desk0)) * CARD_INTERVAL_H_DESK,
                anchors.desk0.y - offset};
    }
    return anchors.dealBefore;
}

int PlaygroundLayout::GetFanArgument(const SolitaireDeskData& desk, SolitairePos pos) {
    if (pos == SolitairePos::Open) {
        // An empty waste gives -1, which GetCardPos treats as no fan.
        return static_cast<int>(desk.GetCardList(pos).size()) - 1;
    }
    return static_cast<int>(desk.GetCardList(pos, SolitaireVisible::Invisible).size());
}

Vec2 PlaygroundLayout::GetTopSlot(const SolitaireDeskData& desk, SolitairePos pos) const {
    const int count = static_cast<int>(desk.GetCardList(pos).size());
    const int faceDown = static_cast<int>(desk.GetCardList(pos, SolitaireVisible::Invisible).size());
    return GetCardPos(desk, pos, count - 1, faceDown);
}

Vec2 PlaygroundLayout::GetNextSlot(const SolitaireDeskData& desk, SolitairePos pos) const {
    const int count = static_cast<int>(desk.GetCardList(pos).size());
    const int faceDown = static_cast<int>(desk.GetCardList(pos, SolitaireVisible::Invisible).size());
    return GetCardPos(desk, pos, count, faceDown);
}

bool PlaygroundLayout::CheckRectInSidePosArea(const SolitaireDeskData& desk, SolitairePos pos, Vec2 localPos) const {
    const Vec2 top = GetTopSlot(desk, pos);
    // Two cards of equal size overlap when they are less than a full card apart on both axes;
    // cards that only touch edges do not count.
    return std::abs(localPos.x - top.x) < CARD_SIZE_H && std::abs(localPos.y - top.y) < CARD_SIZE_V;
}

float PlaygroundLayout::GetRectInSidePosAreaScore(const SolitaireDeskData& desk, SolitairePos pos,
                                                  Vec2 localPos) const {
    const Vec2 next = GetNextSlot(desk, pos);
    // The score starts at 102 + 160 = 262 and loses the horizontal and vertical distance to the
    // next slot: 20 across and 30 down leaves 212.
    return CARD_SIZE_H + CARD_SIZE_V - (std::abs(localPos.x - next.x) + std::abs(localPos.y - next.y));
}

SolitairePos
PlaygroundLayout::GetDragEndPos(const SolitaireDeskData& desk, SolitairePos startPos, Vec2 firstCardLocalPos,
                                int cardCount,
                                const std::function<bool(SolitairePos, SolitairePos, int)>& canMoveByDrag) const {
    SolitairePos best = SolitairePos::None;
    float bestScore = 0;
    for (int index = ToIndex(SolitairePos::Final0); index <= ToIndex(SolitairePos::Desk6); ++index) {
        const SolitairePos pile = ToPos(index);
        // The geometry is tested first, so the rule callback is asked only about piles the card
        // overlaps, and not about the starting pile.
        if (pile == startPos || !CheckRectInSidePosArea(desk, pile, firstCardLocalPos) ||
            !canMoveByDrag(startPos, pile, cardCount)) {
            continue;
        }
        const float score = GetRectInSidePosAreaScore(desk, pile, firstCardLocalPos);
        if (score > bestScore) {
            best = pile;
            bestScore = score;
        }
    }
    return best;
}

PlaygroundAnchors PlaygroundLayout::ForHand(const PlaygroundAnchors& rightHanded, float openH, bool isRightHanded) {
    PlaygroundAnchors result = rightHanded;
    if (isRightHanded) {
        return result;
    }
    result.close.x = -rightHanded.close.x;
    result.closeTip.x = -rightHanded.closeTip.x;
    result.dealBefore.x = -rightHanded.dealBefore.x;
    result.openTopBtn.x = -rightHanded.openTopBtn.x;
    // The three-card fan spans [x - 2 * openH, x], and the anchor is its right end. With openH 30
    // and x 100 it covers 40 to 100; the mirror image covers -100 to -40, so the new anchor is 60
    // - 100 = -40.
    result.open.x = 2 * openH - rightHanded.open.x;
    // The anchor is the row's left end, so mirroring must also subtract the span: a row from -50
    // to 268 becomes one from -268 to 50.
    result.final0.x = -FINAL_ROW_SPAN - rightHanded.final0.x;
    return result;
}

} // namespace Velmora
