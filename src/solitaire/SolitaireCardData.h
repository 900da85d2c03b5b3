#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "solitaire/SolitaireTypes.h"

namespace KlondikeSolitaireSDK {

/// One playing card. The table holds each of its 52 cards as one shared record for the whole deal, so a card view
/// that keeps a card sees it turn over and move; moves and boosters never replace a card with a copy.
class SolitaireCardData {
public:
    PokerSuit suit = PokerSuit::Heart;
    /// 0 is the Ace, 12 the King.
    std::int32_t num = 0;
    bool visible = false;

    SolitaireCardData() = default;
    SolitaireCardData(PokerSuit suit, std::int32_t num) : suit(suit), num(num) {}

    /// Hearts 1..13, Diamonds 14..26, Clubs 27..39, Spades 40..52.
    int GetId() const { return num + PokerConst::POKER_COUNT_SAME_SUIT * static_cast<int>(suit) + 1; }
    PokerColor GetColor() const { return IsRed() ? PokerColor::Red : PokerColor::Black; }
    bool IsRed() const { return static_cast<int>(suit) < 2; }
    /// The same card with the same face.
    bool Equals(const SolitaireCardData* other) const {
        return other && other->GetId() == GetId() && other->visible == visible;
    }
    std::shared_ptr<SolitaireCardData> Clone() const;
};

using SolitaireCardPtr = std::shared_ptr<SolitaireCardData>;
/// A pile from its bottom card (index 0) to its top card.
using SolitaireCardList = std::vector<SolitaireCardPtr>;

inline std::shared_ptr<SolitaireCardData> SolitaireCardData::Clone() const {
    auto copy = std::make_shared<SolitaireCardData>(suit, num);
    copy->visible = visible;
    return copy;
}

/// Where a card lies: its pile, and its place counted from the bottom.
struct SolitaireCardLocation {
    SolitairePos position = SolitairePos::None;
    std::int32_t index = 0;

    bool IsEquals(const SolitaireCardLocation& other) const {
        return position == other.position && index == other.index;
    }
};

} // namespace KlondikeSolitaireSDK
