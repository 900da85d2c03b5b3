#pragma once

#include <array>
#include <memory>
#include <optional>

#include "solitaire/SolitaireCardData.h"

namespace KlondikeSolitaireSDK {

/// The thirteen piles of one table, indexed by SolitairePos. Piles are handed out live: a caller that keeps one sees
/// every later move.
class SolitaireDeskData {
public:
    static constexpr int kPileCount = ToIndex(SolitairePos::Count);
    using Piles = std::array<SolitaireCardList, kPileCount>;

    Piles deskData;

    /// Thirteen empty piles.
    void Clear();
    SolitaireCardList& GetCloseList() { return deskData[0]; }
    /// The live pile.
    SolitaireCardList& GetCardList(SolitairePos pos) { return deskData[ToIndex(pos)]; }
    const SolitaireCardList& GetCardList(SolitairePos pos) const { return deskData[ToIndex(pos)]; }
    /// A new list of the pile's face-up (Visible) or face-down (Invisible) cards, all of them (All), or none.
    SolitaireCardList GetCardList(SolitairePos pos, SolitaireVisible visibleType) const;
    /// The cards from startIndex to the top; the whole pile when startIndex is at most 0 or past the top.
    SolitaireCardList GetCardListByRange(SolitairePos pos, int startIndex) const;
    SolitaireCardList GetCardListByCountFromTop(SolitairePos pos, int count) const;
    /// Piles 0..12, each from the bottom; nothing when the card is not on the table.
    std::optional<SolitaireCardLocation> GetCardLocation(int cardId) const;
    /// The card must be on the table.
    SolitaireCardPtr GetCardData(int cardId) const;
    SolitaireCardPtr GetCardData(const SolitaireCardLocation& location) const;
    /// 0, with an error line, for an index past the top.
    int GetCardIdByLocation(const SolitaireCardLocation& location) const;
    int GetCollectCount() const;
    /// A new table with a copy of every card in the same place.
    SolitaireDeskData DeepClone() const;
    Piles& GetDeskData() { return deskData; }
    const Piles& GetDeskData() const { return deskData; }

    /// Fills the stock with 52 new face-down cards in the order of their identifiers and shuffles it by the seed.
    void FillAndShuffle(std::int32_t seed);
    /// Deals columns 0..6 one after the other, k + 1 cards to column k from the top of the stock, its last face up.
    void PutInitCardsToDes();
};

} // namespace KlondikeSolitaireSDK
