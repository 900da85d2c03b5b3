#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "solitaire/SolitaireDeskData.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireDeskData;
using KlondikeSolitaireSDK::SolitairePos;

/// The anchors of the card table in the card layer's frame: stock, waste, foundation 0, column 0, the deck before its
/// slide-in, the waste hit area and the tip beside the stock.
struct PlaygroundAnchors {
    Vec2 close{0};
    Vec2 open{0};
    Vec2 final0{0};
    Vec2 desk0{0};
    Vec2 dealBefore{0};
    Vec2 openTopBtn{0};
    Vec2 closeTip{0};
};

/// The spacings of the table, from the art table: the waste fan step, the face-up spacing at most and at least, and
/// the face-down spacing (which the look-through switch makes face-up).
struct PlaygroundSpacing {
    float openH = 0;
    float visibleVMax = 0;
    float visibleVMin = 0;
    float invisibleV = 0;
    bool lookThrough = false;
};

/// Where each card of the table lies, worked out from the anchors and spacings alone, and the geometry of a drop: the
/// arithmetic behind the card table's layout component, which supplies the anchors from its template.
class PlaygroundLayout {
public:
    static constexpr float CARD_INTERVAL_H_DESK = 106;
    static constexpr float CARD_INTERVAL_H_FINAL = 106;
    static constexpr float CARD_SIZE_H = 102;
    static constexpr float CARD_SIZE_V = 160;
    /// Three foundation steps: the foundation row spans [x, x + 318].
    static constexpr float FINAL_ROW_SPAN = 3 * CARD_INTERVAL_H_FINAL;

    PlaygroundAnchors anchors;
    PlaygroundSpacing spacing;

    /// The face-up spacing in a column of that many cards: constant up to 18, then moving by (vmax - vmin) / 5 a card.
    float GetVisibleCardIntervalV(int cardCountInPos) const;
    /// Card `innerIndex` of the pile. `invisibleCountInPos` is the pile's face-down count, or for the waste the index
    /// of its top card (0 or less puts every waste card on the anchor). Columns read their size from `desk`; any other
    /// position gives the deck's place before the deal.
    Vec2 GetCardPos(const SolitaireDeskData& desk, SolitairePos pos, int innerIndex, int invisibleCountInPos) const;
    /// The top slot of the pile (for an empty pile index -1) and the next free one, as a drop measures them.
    Vec2 GetTopSlot(const SolitaireDeskData& desk, SolitairePos pos) const;
    Vec2 GetNextSlot(const SolitaireDeskData& desk, SolitairePos pos) const;
    bool CheckRectInSidePosArea(const SolitaireDeskData& desk, SolitairePos pos, Vec2 localPos) const;
    float GetRectInSidePosAreaScore(const SolitaireDeskData& desk, SolitairePos pos, Vec2 localPos) const;

    /// The pile a run of `cardCount` cards from `startPos` drops on when its first card lies at `firstCardLocalPos`:
    /// foundations then columns, the best score above 0 among those that overlap and allow it, the earlier on a tie;
    /// -1 for none.
    SolitairePos GetDragEndPos(const SolitaireDeskData& desk, SolitairePos startPos, Vec2 firstCardLocalPos,
                               int cardCount,
                               const std::function<bool(SolitairePos, SolitairePos, int)>& canMoveByDrag) const;

    /// The anchors for a hand, from the right-handed ones: mirrored about x = 0 for the left hand, the waste so that
    /// its fan lands on its mirror image, the foundation row likewise; column 0 stays.
    static PlaygroundAnchors ForHand(const PlaygroundAnchors& rightHanded, float openH, bool isRightHanded);

    /// The face-down count of a pile, except in the waste, where it is the index of the top card.
    static int GetFanArgument(const SolitaireDeskData& desk, SolitairePos pos);
};

} // namespace Velmora
