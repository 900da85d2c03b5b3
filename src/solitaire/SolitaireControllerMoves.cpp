/*
 * Decides which card moves the table allows, turns a tap into a step, carries steps out and takes
 * them back. CalMoveCount is the single source of legality: drags, taps and ordinary steps are all
 * compared with the count it returns. ExecuteMoveStep checks a step first, then passes it through
 * ExecuteStep to MoveCards, and keeps the history and counters in gameData up to date. MoveCards
 * also writes to the step it is given, so the step must be stored after it has run, and Undo then
 * runs the inverse through the same path.
 */
#include "solitaire/SolitaireController.h"
#include "solitaire/SolitaireHelper.h"

#include <algorithm>

namespace KlondikeSolitaireSDK {

// A short stock limits the draw: with isDraw3 and 2 cards left the result is 2, and an empty stock
// gives 0.
int SolitaireController::GetDrawCount() const {
    return std::min(static_cast<int>(Pile(SolitairePos::Close).size()), initParam->isDraw3 ? 3 : 1);
}

// Returns the one count that may travel from start to end, with 0 meaning no legal move. Callers
// test for equality, so a smaller part of a movable run is refused too.
int SolitaireController::CalMoveCount(SolitairePos start, SolitairePos end) const {
    if (start == end || Pile(start).empty()) {
        return 0;
    }
    const SolitaireCardData* card = TopOf(start);
    if (start == SolitairePos::Open) {
        if (SolitaireHelper::IsInFinal(end)) {
            return SolitaireHelper::CanAppendToFinal(card, TopOf(end)) ? 1 : 0;
        }
        if (SolitaireHelper::IsInDesk(end)) {
            return SolitaireHelper::CanAppendToDesk(card, TopOf(end)) ? 1 : 0;
        }
        return end == SolitairePos::Close ? static_cast<int>(Pile(start).size()) : 0;
    }
    if (SolitaireHelper::IsInFinal(start)) {
        if (SolitaireHelper::IsInDesk(end)) {
            return SolitaireHelper::CanAppendToDesk(card, TopOf(end)) ? 1 : 0;
        }
        return SolitaireHelper::IsInFinal(end) && SolitaireHelper::CanAppendToFinal(card, TopOf(end)) ? 1 : 0;
    }
    if (SolitaireHelper::IsInDesk(start)) {
        if (SolitaireHelper::IsInFinal(end)) {
            return SolitaireHelper::CanAppendToFinal(card, TopOf(end)) ? 1 : 0;
        }
        return SolitaireHelper::IsInDesk(end) ? RunMoveCount(start, end) : 0;
    }
    return start == SolitairePos::Close && end == SolitairePos::Open ? GetDrawCount() : 0;
}

// Walks the face-up run down from the top while the ranks stay below the target's; only the deepest card walked has to
// fit the target. The cards above it are not checked for alternating colours.
int SolitaireController::RunMoveCount(SolitairePos start, SolitairePos end) const {
    const SolitaireCardList& source = Pile(start);
    const SolitaireCardData* target = TopOf(end);
    int deepest = -1;
    // Example: face-up ranks 9, 8, 7 from the bottom and a target of rank 9. The walk accepts 7
    // and 8 and stops at 9, so the 8 is the deepest card and 2 cards move if its colour differs
    // from the target's. With no target the walk ends only at a face-down card or the bottom, and
    // the deepest card must then have rank POKER_NUM_END.
    for (int index = static_cast<int>(source.size()) - 1; index >= 0; --index) {
        const SolitaireCardData& card = *source[index];
        if (!card.visible || (target && card.num > target->num - 1)) {
            break;
        }
        deepest = index;
    }
    if (deepest < 0) {
        return 0;
    }
    const SolitaireCardData& card = *source[deepest];
    const bool fits =
        target ? card.num == target->num - 1 && card.IsRed() != target->IsRed() : card.num == PokerConst::POKER_NUM_END;
    return fits ? static_cast<int>(source.size()) - deepest : 0;
}

bool SolitaireController::CanMoveByDrag(SolitairePos startPos, SolitairePos endPos, int cardCount) {
    return cardCount == CalMoveCount(startPos, endPos);
}

bool SolitaireController::IsCardMoveAble(const SolitaireCardData& card, SolitairePos cardPos) {
    if (!card.visible) {
        return false;
    }
    // Only the top card of Open qualifies. Elsewhere a face-up card passes even when others lie on
    // it; whether it can go anywhere is left to CalMoveCount.
    return cardPos != SolitairePos::Open || card.Equals(TopOf(SolitairePos::Open));
}

// The lowest pile index that accepts exactly cardCount wins, so the loop order decides between
// several legal targets.
SolitairePos SolitaireController::GetTapEnd(SolitairePos start, int cardCount) const {
    const auto fits = [&](int target) { return CalMoveCount(start, ToPos(target)) == cardCount; };
    if (start == SolitairePos::Open || SolitaireHelper::IsInDesk(start)) {
        for (int target = 2; target <= 12; ++target) {
            if (target != ToIndex(start) && fits(target)) {
                return ToPos(target);
            }
        }
    } else if (SolitaireHelper::IsInFinal(start)) {
        for (int target = 6; target <= 12; ++target) {
            if (fits(target)) {
                return ToPos(target);
            }
        }
    }
    return SolitairePos::None;
}

SolitaireStep SolitaireController::GenerateTapStep(SolitairePos startPos, int cardCount) {
    if (startPos == SolitairePos::Close) {
        if (!Pile(SolitairePos::Close).empty()) {
            return {SolitairePos::Close, SolitairePos::Open, cardCount};
        }
        return DrawOrRecycleStep();
    }
    const SolitairePos end = GetTapEnd(startPos, cardCount);
    return end == SolitairePos::None ? SolitaireStep() : SolitaireStep(startPos, end, cardCount);
}

bool SolitaireController::ExecuteMoveCardsByStep(SolitaireStep& step, SolitaireMoveType moveType) {
    // CalMoveCount does give a count for this move, so the ban on recycling by drag has to be made
    // here; other move types go on.
    if (moveType == SolitaireMoveType::Drag && step.IsOpenToCloseStep()) {
        return false;
    }
    return ExecuteMoveStep(step);
}

// Every refusal comes before the first change, so a false result leaves piles, score and counters
// as they were.
bool SolitaireController::ExecuteMoveStep(SolitaireStep& step) {
    if (!step.IsValid()) {
        return false;
    }
    const auto* freeStep = dynamic_cast<const SolitaireFreeStep*>(&step);
    const bool isFree = freeStep != nullptr;
    if (!isFree && step.count != CalMoveCount(step.start, step.end)) {
        return false;
    }
    if (isFree && !IsFreeStepCurrent(*freeStep)) {
        // A free step made for another state of the table (a stale magic move) is refused.
        return false;
    }
    const bool isRecycle = step.IsOpenToCloseStep();
    if (isRecycle) {
        if (gameData->leftFlipTimes <= 0) {
            return false;
        }
        --gameData->leftFlipTimes;
    }
    // Both sizes are read before the cards move. IsStepCount below gets the start size after the
    // move and the end size before it: 3 cards from a pile of 5 onto a pile of 4 give 2 and 4.
    // Undo rebuilds the same pair.
    const int startSize = static_cast<int>(Pile(step.start).size());
    const int endSize = static_cast<int>(Pile(step.end).size());
    ExecuteStep(step);
    if (isRecycle) {
        if (IsGameOver()) {
            ++gameData->gameOverTimes;
        }
        // The wipe comes before the push below, so the recycle itself stays in the history and can
        // still be undone.
        if (initParam->limitedUndo) {
            gameData->ClearUndo();
        }
    }
    // Stored only after execution, because MoveCards may have set visibleChange; an earlier copy
    // would lose the record of a card turned up.
    gameData->moveHistory.push_back(step);
    if (isFree) {
        // Magic moves and automatic collection cannot be undone, nor anything before them.
        gameData->ClearUndo();
    }
    if (SolitaireHelper::IsStepCount(step, startSize - step.count, endSize)) {
        ++gameData->move;
    }
    return true;
}

bool SolitaireController::IsFreeStepCurrent(const SolitaireFreeStep& step) const {
    const SolitaireCardList& from = Pile(step.start);
    if (step.startIndex < 0 || step.startIndex >= static_cast<int>(from.size()) || step.endIndex < 0) {
        return false;
    }
    const SolitaireCardData& card = *from[static_cast<std::size_t>(step.startIndex)];
    // A step without cardData is accepted on its indexes alone. An endIndex past the pile is no
    // reason to refuse, since MoveCards clamps it.
    return !step.cardData || card.GetId() == step.cardData->GetId();
}

void SolitaireController::MoveCards(SolitaireStep& step) {
    SolitaireCardList& from = Pile(step.start);
    SolitaireCardList& to = Pile(step.end);
    auto* freeStep = dynamic_cast<SolitaireFreeStep*>(&step);
    if (freeStep && !IsFreeStepCurrent(*freeStep)) {
        return;
    }
    if (freeStep) {
        // This pointer keeps the card alive across the erase, which also shifts the indexes above
        // it; the insert position is therefore worked out afterwards.
        SolitaireCardPtr card = from[freeStep->startIndex];
        from.erase(from.begin() + freeStep->startIndex);
        card->visible = true;
        if (SolitaireHelper::IsInDesk(step.end) && !to.empty() && step.visibleChange) {
            to.back()->visible = false;
            step.visibleChange = false;
        }
        const auto at = std::min<std::size_t>(static_cast<std::size_t>(std::max(freeStep->endIndex, 0)), to.size());
        to.insert(to.begin() + static_cast<std::ptrdiff_t>(at), std::move(card));
    } else {
        const auto count = std::min<std::size_t>(static_cast<std::size_t>(step.count), from.size());
        const auto first = from.end() - static_cast<std::ptrdiff_t>(count);
        // A visibleChange already set on entry asks for the column's top card to be hidden again.
        // This must happen before the insert, while back() is still that card.
        if (SolitaireHelper::IsInDesk(step.end) && !to.empty() && step.visibleChange) {
            to.back()->visible = false;
            step.visibleChange = false;
        }
        if (step.IsCloseToOpenStep() || step.IsOpenToCloseStep()) {
            // A draw turns the cards up and a recycle turns them down; both lay them in reverse order.
            const bool faceUp = step.IsCloseToOpenStep();
            // Stock A, B, C from the bottom goes to the waste as C, B, A, leaving A on top.
            // Recycling reverses it to A, B, C, so the next pass draws in the same order.
            for (auto card = from.end(); card != first;) {
                --card;
                (*card)->visible = faceUp;
                to.push_back(std::move(*card));
            }
        } else {
            to.insert(to.end(), std::make_move_iterator(first), std::make_move_iterator(from.end()));
        }
        from.erase(first, from.end());
    }
    // Runs after the removal, when back() is the newly exposed card. The flag lets a later
    // reversal hide it again.
    if (SolitaireHelper::IsInDesk(step.start) && !from.empty() && !from.back()->visible) {
        from.back()->visible = true;
        step.visibleChange = true;
    }
}

int SolitaireController::ExecuteStep(SolitaireStep& step) {
    MoveCards(step);
    // Scored after the move, so GetStepScore receives the step with its final visibleChange.
    const int stepScore = SolitaireHelper::GetStepScore(step);
    gameData->score = std::max(gameData->score + stepScore, 0);
    gameData->scoreWithoutTimeLoss = std::max(gameData->scoreWithoutTimeLoss + stepScore, 0);
    return stepScore;
}

bool SolitaireController::ExecuteStepExceptScore(SolitaireStep& step) {
    MoveCards(step);
    return true;
}

bool SolitaireController::ReduceScoreByLossTime() {
    // Compared before the subtraction: the result tells whether the full amount could be taken,
    // not whether the score changed.
    const bool full = gameData->score >= SolitaireConst::SCORE_REDUCE_PER_10_SECOND;
    gameData->score = std::max(gameData->score - SolitaireConst::SCORE_REDUCE_PER_10_SECOND, 0);
    return full;
}

std::optional<SolitaireStep> SolitaireController::Undo() {
    auto& history = gameData->moveHistory;
    if (history.empty()) {
        return std::nullopt;
    }
    ++gameData->undoTimes;
    // Copied, because pop_back destroys the stored element.
    const SolitaireStep step = history.back();
    history.pop_back();
    if (step.IsOpenToCloseStep()) {
        ++gameData->leftFlipTimes;
        gameData->gameOverTimes = std::max(gameData->gameOverTimes - 1, 0);
    }
    // The cards still lie on the end pile here, so taking off step.count gives its size before the
    // original move. Undoing a counted move raises the move counter once more.
    const int startSize = static_cast<int>(Pile(step.start).size());
    const int endSize = static_cast<int>(Pile(step.end).size()) - step.count;
    if (SolitaireHelper::IsStepCount(step, startSize, endSize)) {
        ++gameData->move;
    }
    SolitaireStep inverted = step.Invert();
    // Goes straight to ExecuteStep, since a reversed move need not be legal under CalMoveCount.
    ExecuteStep(inverted);
    if (initParam->limitedUndo) {
        gameData->ClearUndo();
    }
    return inverted;
}

} // namespace KlondikeSolitaireSDK
