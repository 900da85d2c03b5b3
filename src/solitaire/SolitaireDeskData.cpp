/*
 * Stores the table's piles, finds cards in them and sets up a new deal. Piles hold shared
 * pointers, so the lists and cards returned by the lookups are the table's own card objects, and
 * turning one over shows on the table; only DeepClone separates them. A deal needs FillAndShuffle
 * first, on an empty stock, and then PutInitCardsToDes.
 */
#include "solitaire/SolitaireDeskData.h"

#include "utils/Debugger.h"
#include "utils/ToolConsistentRandom.h"

namespace KlondikeSolitaireSDK {

void SolitaireDeskData::Clear() {
    for (SolitaireCardList& pile : deskData) {
        pile.clear();
    }
}

SolitaireCardList SolitaireDeskData::GetCardList(SolitairePos pos, SolitaireVisible visibleType) const {
    const SolitaireCardList& pile = GetCardList(pos);
    if (visibleType == SolitaireVisible::All) {
        return pile;
    }
    SolitaireCardList cards;
    if (visibleType == SolitaireVisible::None) {
        return cards;
    }
    // Cards keep their order from the bottom, but their indexes in the result no longer match
    // those in the pile once a card is left out.
    const bool wantVisible = visibleType == SolitaireVisible::Visible;
    for (const SolitaireCardPtr& card : pile) {
        if (card->visible == wantVisible) {
            cards.push_back(card);
        }
    }
    return cards;
}

SolitaireCardList SolitaireDeskData::GetCardListByRange(SolitairePos pos, int startIndex) const {
    const SolitaireCardList& pile = GetCardList(pos);
    if (startIndex <= 0 || startIndex >= static_cast<int>(pile.size())) {
        return pile;
    }
    return {pile.begin() + startIndex, pile.end()};
}

SolitaireCardList SolitaireDeskData::GetCardListByCountFromTop(SolitairePos pos, int count) const {
    // For 7 cards and a count of 3 the range starts at index 4 and holds indexes 4 to 6. A count
    // above the pile size gives a negative start, and so the whole pile.
    return GetCardListByRange(pos, static_cast<int>(GetCardList(pos).size()) - count);
}

std::optional<SolitaireCardLocation> SolitaireDeskData::GetCardLocation(int cardId) const {
    for (int pos = 0; pos < kPileCount; ++pos) {
        const SolitaireCardList& pile = deskData[pos];
        for (std::size_t index = 0; index < pile.size(); ++index) {
            if (pile[index]->GetId() == cardId) {
                return SolitaireCardLocation{ToPos(pos), static_cast<std::int32_t>(index)};
            }
        }
    }
    return std::nullopt;
}

SolitaireCardPtr SolitaireDeskData::GetCardData(int cardId) const {
    const std::optional<SolitaireCardLocation> location = GetCardLocation(cardId);
    // An identifier that is not found gives a null pointer, so check the result unless the card is
    // known to be on the table.
    return location ? GetCardData(*location) : nullptr;
}

SolitaireCardPtr SolitaireDeskData::GetCardData(const SolitaireCardLocation& location) const {
    const SolitaireCardList& pile = GetCardList(location.position);
    // Only the index is checked; location.position must already name one of the piles.
    if (location.index < 0 || location.index >= static_cast<int>(pile.size())) {
        return nullptr;
    }
    return pile[location.index];
}

int SolitaireDeskData::GetCardIdByLocation(const SolitaireCardLocation& location) const {
    const SolitaireCardList& pile = GetCardList(location.position);
    if (location.index < 0 || location.index >= static_cast<int>(pile.size())) {
        Velmora::Debugger::LogDError("error in GetCardIdByLocation");
        return 0;
    }
    return pile[location.index]->GetId();
}

int SolitaireDeskData::GetCollectCount() const {
    int count = 0;
    for (int pos = ToIndex(SolitairePos::Final0); pos <= ToIndex(SolitairePos::Final3); ++pos) {
        count += static_cast<int>(deskData[pos].size());
    }
    return count;
}

SolitaireDeskData SolitaireDeskData::DeepClone() const {
    SolitaireDeskData copy;
    for (int pos = 0; pos < kPileCount; ++pos) {
        copy.deskData[pos].reserve(deskData[pos].size());
        for (const SolitaireCardPtr& card : deskData[pos]) {
            // Cloning each card, not its pointer, lets moves on the copy flip cards without
            // touching this table.
            copy.deskData[pos].push_back(card->Clone());
        }
    }
    return copy;
}

void SolitaireDeskData::FillAndShuffle(std::int32_t seed) {
    // The seed must be set before the shuffle, and the cards must enter in this fixed suit and
    // rank order, or the same seed would no longer give the same deal.
    Velmora::ToolConsistentRandom::SetSeed(seed);
    SolitaireCardList& stock = GetCloseList();
    stock.reserve(PokerConst::POKER_COUNT);
    for (int suit = 0; suit < static_cast<int>(PokerSuit::Count); ++suit) {
        for (int num = PokerConst::POKER_NUM_BEGIN; num <= PokerConst::POKER_NUM_END; ++num) {
            // Cards are appended, so anything left in the stock would be shuffled in with the new
            // ones.
            stock.push_back(std::make_shared<SolitaireCardData>(static_cast<PokerSuit>(suit), num));
        }
    }
    Velmora::ToolConsistentRandom::ArrayShuffle(stock);
}

void SolitaireDeskData::PutInitCardsToDes() {
    SolitaireCardList& stock = GetCloseList();
    for (int column = 0; column < 7; ++column) {
        SolitaireCardList& pile = deskData[ToIndex(SolitairePos::Desk0) + column];
        // The columns take 1 + 2 + ... + 7 = 28 cards, which leaves 24 of 52 in the stock. A stock
        // that runs out ends the deal early without an error.
        for (int taken = 0; taken <= column && !stock.empty(); ++taken) {
            pile.push_back(std::move(stock.back()));
            // The move leaves an empty pointer at the back, so it is removed at once, before the
            // stock is read again.
            stock.pop_back();
        }
        if (!pile.empty()) {
            pile.back()->visible = true;
        }
    }
}

} // namespace KlondikeSolitaireSDK
