#pragma once

#include <cstdint>

#include "solitaire/SolitaireCardData.h"

namespace KlondikeSolitaireSDK {

/// One move: `count` cards from the top of one pile onto another. Operations that find no move hand out a blank
/// step (stock to stock, no cards), which is invalid, rather than nothing.
class SolitaireStep {
public:
    SolitairePos start = SolitairePos::Close;
    SolitairePos end = SolitairePos::Close;
    std::int32_t count = 0;
    /// Set by the move that turned up the card it left on top of a column, so that undoing it turns that card down.
    bool visibleChange = false;

    SolitaireStep() = default;
    SolitaireStep(SolitairePos start, SolitairePos end, std::int32_t count) : start(start), end(end), count(count) {}
    virtual ~SolitaireStep() = default;
    SolitaireStep(const SolitaireStep&) = default;
    SolitaireStep& operator=(const SolitaireStep&) = default;

    void Set(SolitairePos newStart, SolitairePos newEnd, std::int32_t newCount) {
        start = newStart;
        end = newEnd;
        count = newCount;
    }
    /// Start, end and count; the copy has not turned anything up.
    SolitaireStep Clone() const { return {start, end, count}; }
    virtual bool IsValid() const { return count > 0 && start != end; }
    /// The move played backwards, with the same `visibleChange`.
    SolitaireStep Invert() const {
        SolitaireStep inverted(end, start, count);
        inverted.visibleChange = visibleChange;
        return inverted;
    }
    bool IsEquals(const SolitaireStep& other) const {
        return start == other.start && end == other.end && count == other.count;
    }
    bool IsInvert(const SolitaireStep& other) const {
        return start == other.end && end == other.start && count == other.count;
    }
    /// A recycle: the waste back onto the stock.
    bool IsOpenToCloseStep() const { return start == SolitairePos::Open && end == SolitairePos::Close; }
    /// A draw.
    bool IsCloseToOpenStep() const { return start == SolitairePos::Close && end == SolitairePos::Open; }
    bool IsCloseToFinalStep() const {
        return start == SolitairePos::Close && ToIndex(end) >= ToIndex(SolitairePos::Final0) &&
               ToIndex(end) <= ToIndex(SolitairePos::Final3);
    }
};

/// A "magic" move of one card from any place in one pile to any place in another, for the magic stick and the
/// automatic collection. It skips the rules, and executing it wipes the undo history.
class SolitaireFreeStep : public SolitaireStep {
public:
    SolitaireCardPtr cardData;
    std::int32_t startIndex = 0;
    std::int32_t endIndex = 0;
    /// Kept apart from the base step's flag of the same name: the rules set only that one, and `GetStep` copies this.
    bool visibleChange = false;

    /// A blank card going nowhere; invalid.
    SolitaireFreeStep()
        : SolitaireStep(SolitairePos::Close, SolitairePos::Close, 0), cardData(std::make_shared<SolitaireCardData>()) {}
    SolitaireFreeStep(SolitaireCardPtr card, SolitairePos startPos, std::int32_t indexInStart, SolitairePos endPos,
                      std::int32_t indexInEnd) {
        Set(std::move(card), startPos, indexInStart, endPos, indexInEnd);
    }

    void Set(SolitaireCardPtr card, SolitairePos startPos, std::int32_t indexInStart, SolitairePos endPos,
             std::int32_t indexInEnd) {
        cardData = std::move(card);
        SolitaireStep::Set(startPos, endPos, 1);
        startIndex = indexInStart;
        endIndex = indexInEnd;
    }
    bool IsValid() const override { return cardData && !(start == end && startIndex == endIndex); }
    SolitaireFreeStep Clone() const { return {cardData, start, startIndex, end, endIndex}; }
    SolitaireStep GetStep() const {
        SolitaireStep step(start, end, 1);
        step.visibleChange = visibleChange;
        return step;
    }
};

} // namespace KlondikeSolitaireSDK
