/*
 * Builds lists of candidate moves in a fixed priority order and answers related questions about
 * quick collecting and auto-completion. GetHintStep and GetHintSteps choose one of two builders by
 * hint type; each gathers moves group by group and may end with a draw or a recycle. The standard
 * builder keeps its groups in the shared scratch lists, so it must not be entered again while it
 * runs. For the player's hint and the stuck test it also moves cards on the live table for a
 * moment and puts them back.
 */
#include "solitaire/SolitaireController.h"
#include "solitaire/SolitaireHelper.h"

#include <algorithm>

#include "utils/ToolMath.h"

namespace KlondikeSolitaireSDK {
namespace {

constexpr int kFirstFinal = 2;
constexpr int kLastFinal = 5;
constexpr int kFirstDesk = 6;
constexpr int kLastDesk = 12;

// Types not named here go to BuildEditorList, and so would a new enum value.
// AnalyzeForEditor_Oringal is listed, so it follows the same list as the runtime analysis.
bool UsesStandardList(SolitaireHintType hintType) {
    switch (hintType) {
    case SolitaireHintType::UseHintItem:
    case SolitaireHintType::CheckGameStuck:
    case SolitaireHintType::AnalyzeForRunTime:
    case SolitaireHintType::AnalyzeForEditor_Oringal: return true;
    default: return false;
    }
}

} // namespace

// The card's own place is not checked, which the boosters and the look-ahead through the stock
// depend on: they ask about buried cards.
bool SolitaireController::CanCardAppendToFinal(const SolitaireCardData* card) const {
    for (int pos = kFirstFinal; pos <= kLastFinal; ++pos) {
        if (SolitaireHelper::CanAppendToFinal(card, TopOf(ToPos(pos)))) {
            return true;
        }
    }
    return false;
}

bool SolitaireController::CanCardAppendToDesk(const SolitaireCardData* card) const {
    for (int pos = kFirstDesk; pos <= kLastDesk; ++pos) {
        if (SolitaireHelper::CanAppendToDesk(card, TopOf(ToPos(pos)))) {
            return true;
        }
    }
    return false;
}

// The use is counted even when no hint exists. maxHintCount has no effect, as the UseHintItem list
// holds at most one step.
std::vector<SolitaireStep> SolitaireController::GetHintStepsOnUseHint(int /*maxHintCount*/) {
    ++gameData->hintTimes;
    return GetHintSteps(SolitaireHintType::UseHintItem);
}

std::vector<SolitaireStep> SolitaireController::GetHintSteps(SolitaireHintType hintType) {
    std::vector<SolitaireStep> list;
    if (UsesStandardList(hintType)) {
        BuildStandardList(hintType, list);
    } else {
        BuildEditorList(hintType, list);
    }
    return list;
}

// Works in the reused hintList and returns a copy of the chosen step. AnalyzeForEditor_WithRandom
// picks among the first two, the wild and easy-stuck types among all, and other types take the
// front, which has the highest priority.
SolitaireStep SolitaireController::GetHintStep(SolitaireHintType hintType) {
    hintList.clear();
    if (UsesStandardList(hintType)) {
        BuildStandardList(hintType, hintList);
    } else {
        BuildEditorList(hintType, hintList);
    }
    if (hintList.empty()) {
        return {};
    }
    const int size = static_cast<int>(hintList.size());
    if (size >= 2) {
        if (hintType == SolitaireHintType::AnalyzeForEditor_WithRandom) {
            return hintList[Velmora::ToolMath::GetRandom(0, 2)];
        }
        if (hintType == SolitaireHintType::AnalyzeForEditor_WithWildRandom ||
            hintType == SolitaireHintType::AnalyzeForEditor_WithEasyStuck) {
            return hintList[Velmora::ToolMath::GetRandom(0, size)];
        }
    }
    return hintList.front();
}

void SolitaireController::BuildStandardList(SolitaireHintType hintType, std::vector<SolitaireStep>& list) {
    const SolitaireCardData* waste = TopOf(SolitairePos::Open);
    // 1. Waste to foundation.
    if (waste) {
        for (int pos = kFirstFinal; pos <= kLastFinal; ++pos) {
            if (SolitaireHelper::CanAppendToFinal(waste, TopOf(ToPos(pos)))) {
                list.emplace_back(SolitairePos::Open, ToPos(pos), 1);
                // One foundation is enough, even if another would take the card as well.
                break;
            }
        }
    }
    // 2. Column to foundation.
    for (int desk = kFirstDesk; desk <= kLastDesk; ++desk) {
        const SolitaireCardData* top = TopOf(ToPos(desk));
        if (!top) {
            continue;
        }
        for (int pos = kFirstFinal; pos <= kLastFinal; ++pos) {
            if (SolitaireHelper::CanAppendToFinal(top, TopOf(ToPos(pos)))) {
                list.emplace_back(ToPos(desk), ToPos(pos), 1);
                break;
            }
        }
    }
    // 3. Waste to column.
    if (waste) {
        for (int desk = kFirstDesk; desk <= kLastDesk; ++desk) {
            if (SolitaireHelper::CanAppendToDesk(waste, TopOf(ToPos(desk)))) {
                list.emplace_back(SolitairePos::Open, ToPos(desk), 1);
            }
        }
    }
    // 4, 5 and 6 come from one scan: uncovering a face-down card, a whole column onto another, and exposing a face-up
    // card that fits a foundation.
    std::vector<SolitaireStep>& uncover = scratch[0];
    std::vector<SolitaireStep>& whole = scratch[1];
    std::vector<SolitaireStep>& expose = scratch[2];
    uncover.clear();
    whole.clear();
    expose.clear();
    for (int source = kFirstDesk; source <= kLastDesk; ++source) {
        const SolitaireCardList& pile = Pile(ToPos(source));
        if (pile.empty()) {
            continue;
        }
        for (int target = kFirstDesk; target <= kLastDesk; ++target) {
            if (target == source) {
                continue;
            }
            const int count = CalMoveCount(ToPos(source), ToPos(target));
            if (count <= 0) {
                continue;
            }
            const SolitaireStep step(ToPos(source), ToPos(target), count);
            if (count == static_cast<int>(pile.size())) {
                // Moving a whole column to an empty one gains nothing and could be repeated for
                // ever, so it gives no step.
                if (!Pile(ToPos(target)).empty()) {
                    whole.push_back(step);
                }
                continue;
            }
            // count is smaller than the pile here, so the index cannot go below zero: 6 cards with
            // 2 moved leave index 3 on top. If that card is face-up and fits no foundation, the
            // move is left out.
            const SolitaireCardData& below = *pile[pile.size() - count - 1];
            if (!below.visible) {
                uncover.push_back(step);
            } else if (CanCardAppendToFinal(&below)) {
                expose.push_back(step);
            }
        }
    }
    list.insert(list.end(), uncover.begin(), uncover.end());
    list.insert(list.end(), whole.begin(), whole.end());
    list.insert(list.end(), expose.begin(), expose.end());
    // 7. Foundation to column, when it lets another column move.
    if (hintType == SolitaireHintType::UseHintItem || hintType == SolitaireHintType::CheckGameStuck) {
        // Analysis lists get no such moves, so the cards a line has collected stay on their
        // foundations.
        AddFinalToDeskUnlockSteps(list);
    }
    // The tail runs before a draw is considered, so a draw or recycle appears only when no card
    // move exists.
    ApplyHintTail(hintType, list);
    if (list.empty()) {
        AppendDrawOrRecycle(list);
    }
}

// Tries each foundation-to-column move on the live table, unscored, and takes it back before the next.
void SolitaireController::AddFinalToDeskUnlockSteps(std::vector<SolitaireStep>& list) {
    for (int final = kFirstFinal; final <= kLastFinal; ++final) {
        bool added = false;
        for (int desk = kFirstDesk; desk <= kLastDesk && !added; ++desk) {
            const int count = CalMoveCount(ToPos(final), ToPos(desk));
            if (count <= 0) {
                continue;
            }
            SolitaireStep trial(ToPos(final), ToPos(desk), count);
            // The card must really lie on the column for CalMoveCount to judge what could follow
            // it.
            ExecuteStepExceptScore(trial);
            for (int other = kFirstDesk; other <= kLastDesk; ++other) {
                if (other == desk) {
                    continue;
                }
                const int moved = CalMoveCount(ToPos(other), ToPos(desk));
                if (moved <= 0) {
                    continue;
                }
                const SolitaireCardList& source = Pile(ToPos(other));
                const int left = static_cast<int>(source.size()) - moved;
                // The move is worth listing only if it empties the other column or bares a
                // face-down card: 5 cards with 2 moved leave 3, so index 2 is tested.
                if (left == 0 || !source[left - 1]->visible) {
                    list.emplace_back(ToPos(final), ToPos(desk), count);
                    added = true;
                    break;
                }
            }
            // Runs after each trial, useful or not, since the break above leaves only the inner
            // loop. Without it, asking for a hint would change the game.
            SolitaireStep back = trial.Invert();
            ExecuteStepExceptScore(back);
        }
    }
}

void SolitaireController::ApplyHintTail(SolitaireHintType hintType, std::vector<SolitaireStep>& list) const {
    const auto& history = gameData->moveHistory;
    // A hint never starts by undoing the last move unless nothing else is possible.
    if (!history.empty() && list.size() >= 2 && list.front().IsInvert(history.back())) {
        // After a move from Desk0 to Desk3, a leading step from Desk3 to Desk0 goes to the end of
        // the list. This must precede the cut to one step, or the player would be shown the
        // undoing move.
        list.erase(list.begin());
        const SolitaireStep& last = history.back();
        list.emplace_back(last.end, last.start, last.count);
    }
    if (hintType == SolitaireHintType::UseHintItem && list.size() > 1) {
        list.resize(1);
    }
}

// Does not test legality: with both piles empty it gives a recycle of 0 cards, and leftFlipTimes
// is not read. Callers check first or limit the recycles themselves.
SolitaireStep SolitaireController::DrawOrRecycleStep() const {
    if (!Pile(SolitairePos::Close).empty()) {
        return {SolitairePos::Close, SolitairePos::Open, GetDrawCount()};
    }
    return {SolitairePos::Open, SolitairePos::Close, static_cast<int>(Pile(SolitairePos::Open).size())};
}

void SolitaireController::AppendDrawOrRecycle(std::vector<SolitaireStep>& list) const {
    if (!Pile(SolitairePos::Close).empty() || (!Pile(SolitairePos::Open).empty() && gameData->leftFlipTimes > 0)) {
        list.push_back(DrawOrRecycleStep());
    }
}

// Unlike the standard list, it puts column-to-foundation moves before the waste. The groups are
// gathered first so that the hint type can decide which to use and in what order.
void SolitaireController::BuildEditorList(SolitaireHintType hintType, std::vector<SolitaireStep>& list) {
    const SolitaireCardData* waste = TopOf(SolitairePos::Open);
    std::vector<SolitaireStep> toFinal;    // E1
    std::vector<SolitaireStep> wasteFinal; // E2
    std::vector<SolitaireStep> uncover;    // E3
    std::vector<SolitaireStep> whole;      // E4
    std::vector<SolitaireStep> wasteDesk;  // E5
    std::vector<SolitaireStep> expose;     // E6
    for (int desk = kFirstDesk; desk <= kLastDesk; ++desk) {
        const SolitaireCardData* top = TopOf(ToPos(desk));
        for (int pos = kFirstFinal; top && pos <= kLastFinal; ++pos) {
            if (SolitaireHelper::CanAppendToFinal(top, TopOf(ToPos(pos)))) {
                toFinal.emplace_back(ToPos(desk), ToPos(pos), 1);
                break;
            }
        }
    }
    for (int pos = kFirstFinal; waste && pos <= kLastFinal; ++pos) {
        if (SolitaireHelper::CanAppendToFinal(waste, TopOf(ToPos(pos)))) {
            wasteFinal.emplace_back(SolitairePos::Open, ToPos(pos), 1);
            break;
        }
    }
    for (int source = kFirstDesk; source <= kLastDesk; ++source) {
        const SolitaireCardList& pile = Pile(ToPos(source));
        // The breaks below let each source column give one step at most, from the first target
        // that brings a gain.
        for (int target = kFirstDesk; !pile.empty() && target <= kLastDesk; ++target) {
            const int count = target == source ? 0 : CalMoveCount(ToPos(source), ToPos(target));
            if (count <= 0) {
                continue;
            }
            const SolitaireStep step(ToPos(source), ToPos(target), count);
            if (count == static_cast<int>(pile.size())) {
                if (!Pile(ToPos(target)).empty()) {
                    whole.push_back(step);
                    break;
                }
                continue;
            }
            const SolitaireCardData& below = *pile[pile.size() - count - 1];
            if (!below.visible) {
                uncover.push_back(step);
                break;
            }
            if (CanCardAppendToFinal(&below)) {
                expose.push_back(step);
                break;
            }
        }
    }
    for (int desk = kFirstDesk; waste && desk <= kLastDesk; ++desk) {
        if (SolitaireHelper::CanAppendToDesk(waste, TopOf(ToPos(desk)))) {
            wasteDesk.emplace_back(SolitairePos::Open, ToPos(desk), 1);
            break;
        }
    }
    const auto append = [&](const std::vector<SolitaireStep>& group) {
        list.insert(list.end(), group.begin(), group.end());
    };
    // This type plays the waste first and touches the columns only when no reachable card of the
    // stock or waste fits; otherwise it keeps drawing. It returns before ApplyHintTail, so a step
    // that undoes the last one keeps its place.
    if (hintType == SolitaireHintType::AnalyzeForEditor_WithEasyStuck) {
        append(wasteFinal);
        append(wasteDesk);
        if (!list.empty()) {
            return;
        }
        if (!CheckIsAnyCardAvailableInDealArea()) {
            append(toFinal);
            append(uncover);
            append(whole);
            append(expose);
        } else {
            // leftFlipTimes is not checked here; AnalyzeSeedForEditor ends the line when a recycle
            // comes up with none left.
            list.push_back(DrawOrRecycleStep());
        }
        return;
    }
    append(toFinal);
    append(wasteFinal);
    append(uncover);
    append(whole);
    append(wasteDesk);
    append(expose);
    ApplyHintTail(hintType, list);
    // The wild type gets a possible draw or recycle as an extra choice, so its random pick may
    // draw while card moves remain.
    if (list.empty() || hintType == SolitaireHintType::AnalyzeForEditor_WithWildRandom) {
        AppendDrawOrRecycle(list);
    }
}

// Asks only whether a fitting card exists, not whether a recycle is left to reach it.
bool SolitaireController::CheckIsAnyCardAvailableInDealArea() const {
    const SolitaireCardList& stock = Pile(SolitairePos::Close);
    const SolitaireCardList& waste = Pile(SolitairePos::Open);
    if (!waste.empty() && CanPlay(waste.back().get())) {
        return true;
    }
    const bool draw3 = initParam->isDraw3;
    // The back of the list is drawn first: with 7 cards and three-card draws, indices 4, 1 and the
    // leftover 0 reach the top.
    const auto reached = [draw3](int index, int size) { return !draw3 || index == 0 || (size - index) % 3 == 0; };
    const int stockSize = static_cast<int>(stock.size());
    for (int index = 0; index < stockSize; ++index) {
        if (reached(index, stockSize) && CanPlay(stock[index].get())) {
            return true;
        }
    }
    // The stock as it will be after this pass and a recycle: the stock, then the waste from its top down.
    const int nextSize = stockSize + static_cast<int>(waste.size());
    for (int index = 0; index < nextSize; ++index) {
        // With 2 stock and 3 waste cards, index 2 maps to waste[2] and index 4 to waste[0], which
        // the next pass draws first.
        const SolitaireCardData* card =
            index < stockSize ? stock[index].get() : waste[waste.size() - 1 - (index - stockSize)].get();
        if (reached(index, nextSize) && CanPlay(card)) {
            return true;
        }
    }
    return false;
}

bool SolitaireController::CheckCardForQuickPlay(const SolitaireCardData& card, SolitairePos startPos,
                                                SolitairePos& endPos) const {
    endPos = SolitairePos::None;
    for (int final = kFirstFinal; final <= kLastFinal; ++final) {
        if (CalMoveCount(startPos, ToPos(final)) != 1) {
            continue;
        }
        // Aces and Twos, num 0 and 1, go up at once: only an Ace could lie on a Two, and it goes
        // up itself.
        if (card.num < 2) {
            endPos = ToPos(final);
            return true;
        }
        // Safe once both foundations of the other colour are close enough that nothing will need this card.
        int covering = 0;
        for (int other = kFirstFinal; other <= kLastFinal; ++other) {
            const SolitaireCardList& pile = Pile(ToPos(other));
            // For a red 6 (num 5) both black foundations must have reached the 4 (num 3). The
            // black 5s, the only cards that could lie on it, can then go up themselves. An empty
            // foundation does not count.
            if (!pile.empty() && pile.front()->IsRed() != card.IsRed() && pile.back()->num >= card.num - 2) {
                ++covering;
            }
        }
        if (covering == 2) {
            endPos = ToPos(final);
            return true;
        }
    }
    return false;
}

SolitaireStep SolitaireController::GetQuickPlayForCollectStep(PokerSuit lastCollectSuit,
                                                              const std::vector<int>& excludeCardIds) {
    static constexpr SolitairePos piles[] = {SolitairePos::Open,  SolitairePos::Desk0, SolitairePos::Desk1,
                                             SolitairePos::Desk2, SolitairePos::Desk3, SolitairePos::Desk4,
                                             SolitairePos::Desk5, SolitairePos::Desk6};
    // The first pass keeps to the suit collected last, the second takes any suit; within a pass
    // the waste comes before the columns.
    for (const bool sameSuitOnly : {true, false}) {
        for (const SolitairePos pos : piles) {
            const SolitaireCardData* top = TopOf(pos);
            if (!top || (sameSuitOnly && top->suit != lastCollectSuit) ||
                std::find(excludeCardIds.begin(), excludeCardIds.end(), top->GetId()) != excludeCardIds.end()) {
                continue;
            }
            SolitairePos endPos = SolitairePos::None;
            if (CheckCardForQuickPlay(*top, pos, endPos)) {
                return {pos, endPos, 1};
            }
        }
    }
    return {};
}

// The analysis loops also count a deal as won from here. With one-card draws the stock and waste
// do not matter, since each of their cards comes to the top in turn.
bool SolitaireController::CanAutoComplete() const {
    if (initParam->debugRapidPass) {
        return true;
    }
    for (int desk = kFirstDesk; desk <= kLastDesk; ++desk) {
        for (const SolitaireCardPtr& card : Pile(ToPos(desk))) {
            if (!card->visible) {
                return false;
            }
        }
    }
    if (!initParam->isDraw3) {
        return true;
    }
    // Three-card draws bury waste cards, so at most one may be left, with the stock empty.
    return Pile(SolitairePos::Open).size() <= 1 && Pile(SolitairePos::Close).empty();
}

} // namespace KlondikeSolitaireSDK
