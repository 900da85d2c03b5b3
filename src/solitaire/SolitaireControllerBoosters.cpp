/*
 * Decides when a deal is stuck and works out the two boosters that rescue it. The stuck tests take
 * one hint and, when it is only a draw or a recycle, search the stock or waste for a reachable
 * card that fits. The shuffle exchanges cards on the live table and judges each attempt by playing
 * the hint line on a clone swapped into gameData. The magic booster only proposes a free step for
 * a card; applying it is left to the caller.
 */
#include "solitaire/SolitaireController.h"
#include "solitaire/SolitaireHelper.h"

#include "utils/Debugger.h"
#include <algorithm>
#include <functional>

#include "utils/ToolMath.h"

namespace KlondikeSolitaireSDK {
namespace {

// Pile numbers for ToPos: four foundations at 2 to 5, seven columns at 6 to 12, both ends
// included.
constexpr int kFirstFinal = 2;
constexpr int kLastFinal = 5;
constexpr int kFirstDesk = 6;
constexpr int kLastDesk = 12;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

bool Holds(const SolitaireCardList& cards, const std::function<bool(const SolitaireCardData&)>& fits) {
    return std::any_of(cards.begin(), cards.end(), [&](const SolitaireCardPtr& card) { return fits(*card); });
}

} // namespace

// The CheckGameStuck hints include foundation-to-column moves that free something, so the table is
// stuck only when those are gone too. A draw counts as a way on, whatever the stock holds.
bool SolitaireController::IsGameOverForGameStuck() {
    if (IsLevelFinished()) {
        return false;
    }
    if (initParam->debugRapidStuck && gameData->move > 5) {
        return true;
    }
    const SolitaireStep step = GetHintStep(SolitaireHintType::CheckGameStuck);
    if (!step.IsValid()) {
        return true;
    }
    if (!step.IsOpenToCloseStep()) {
        return false;
    }
    // Only a recycle is left: stuck unless a waste card that the next pass brings to the top can play.
    const SolitaireCardList& waste = Pile(SolitairePos::Open);
    const int size = static_cast<int>(waste.size());
    for (int index = 0; index < size; ++index) {
        // The recycle turns the waste over, so its bottom card is drawn first. With three-card
        // draws and 8 waste cards, indices 2, 5 and 7 come to the top, the last from a short draw.
        const bool reached = !initParam->isDraw3 || (index + 1) % 3 == 0 || index == size - 1;
        if (reached && CanPlay(waste[index].get())) {
            return false;
        }
    }
    return true;
}

// Unlike IsGameOverForGameStuck, this uses the runtime hints, which have no foundation-to-column
// moves, and looks into the stock when a draw is the only step. A recycle as the only step gives
// false. The waste top needs no test, since a playable one would have produced a hint.
bool SolitaireController::IsGameOver() {
    if (IsLevelFinished()) {
        return false;
    }
    const SolitaireStep step = GetHintStep(SolitaireHintType::AnalyzeForRunTime);
    if (!step.IsValid()) {
        return true;
    }
    if (!step.IsCloseToOpenStep()) {
        return false;
    }
    const SolitaireCardList& stock = Pile(SolitairePos::Close);
    const int size = static_cast<int>(stock.size());
    for (int index = 0; index < size; ++index) {
        // The stock is drawn from its back. With 8 cards and three-card draws, indices 5, 2 and
        // finally 0 reach the top.
        const bool reached = !initParam->isDraw3 || index == 0 || (size - index) % 3 == 0;
        if (reached && CanPlay(stock[index].get())) {
            return false;
        }
    }
    return true;
}

bool SolitaireController::IsFlipOut() const {
    return gameData->leftFlipTimes <= 0 && Pile(SolitairePos::Close).empty();
}

// Moves cards on whatever table gameData holds, so a caller that wants to keep its table must swap
// in a copy first. Recycles are limited by leftFlip and also by gameData->leftFlipTimes, which the
// hint list checks before it offers one.
bool SolitaireController::CheckDeskDataSolvable(int leftFlip) {
    while (!IsLevelFinished()) {
        SolitaireStep step = GetHintStep(SolitaireHintType::AnalyzeForRunTime);
        if (!step.IsValid()) {
            break;
        }
        if (step.IsOpenToCloseStep()) {
            if (leftFlip <= 0) {
                break;
            }
            --leftFlip;
        }
        ExecuteStepExceptScore(step);
    }
    return IsLevelFinished();
}

int SolitaireController::GetMaxShuffleTimes() const {
    return initParam->isInfiniteFlip ? SolitaireConst::MAX_SHUFFLE_TIMES_INFINITE_FLIP
                                     : SolitaireConst::MAX_SHUFFLE_TIMES_LIMITED_FLIP;
}

// GetUnvisibleDeskCardCountList follows the same column order, so equal indices in the two lists
// mean the same column, and every count there is above zero.
std::vector<SolitairePos> SolitaireController::GetUnvisibleDeskPosList() const {
    std::vector<SolitairePos> list;
    for (int desk = kFirstDesk; desk <= kLastDesk; ++desk) {
        if (CountVisibleCards(ToPos(desk), false) > 0) {
            list.push_back(ToPos(desk));
        }
    }
    return list;
}

std::vector<int> SolitaireController::GetUnvisibleDeskCardCountList() const {
    std::vector<int> counts;
    for (const SolitairePos pos : GetUnvisibleDeskPosList()) {
        counts.push_back(CountVisibleCards(pos, false));
    }
    return counts;
}

int SolitaireController::CountVisibleCards(SolitairePos pos, bool isVisible) const {
    const SolitaireCardList& pile = Pile(pos);
    return static_cast<int>(std::count_if(pile.begin(), pile.end(),
                                          [&](const SolitaireCardPtr& card) { return card->visible == isVisible; }));
}

// Cards change places but never identity, so the card views stay bound to them. The greedy line that judges an
// attempt is played on a copy of the table.
bool SolitaireController::ReShuffleLogic() {
    // Both lists are taken once for all attempts. This relies on the exchanges below leaving each
    // column's number of face-down cards unchanged, so stock cards must be face-down.
    const std::vector<SolitairePos> columns = GetUnvisibleDeskPosList();
    const std::vector<int> hiddenCounts = GetUnvisibleDeskCardCountList();
    const int maxAttempts = GetMaxShuffleTimes();
    SolitaireCardList& stock = Pile(SolitairePos::Close);
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        // With no face-down column card there is nothing to exchange the stock with.
        for (std::size_t index = 0; !columns.empty() && index < stock.size(); ++index) {
            const int column = Velmora::ToolMath::GetRandom(0, static_cast<int>(columns.size()));
            // The upper bound of GetRandom is taken as exclusive, and the face-down cards as lying
            // at the bottom: with 3 of them, indices 0 to 2 can be picked.
            const int hidden = Velmora::ToolMath::GetRandom(0, hiddenCounts[column]);
            std::swap(stock[index], Pile(columns[column])[hidden]);
        }
        for (const SolitairePos pos : columns) {
            SolitaireCardList& pile = Pile(pos);
            // Only a column with a single face-up card gets a new top; replacing the end of a
            // longer face-up run would break its sequence.
            if (CountVisibleCards(pos, true) != 1 || pile.size() < 2) {
                continue;
            }
            const int index = Velmora::ToolMath::GetRandom(0, static_cast<int>(pile.size()) - 1);
            std::swap(pile[index], pile.back());
            // The faces stay with the places, not the cards, so the column again shows one card,
            // on top.
            pile.back()->visible = true;
            pile[index]->visible = false;
        }
        // CheckDeskDataSolvable plays on gameData, so the clone goes in while the live table waits
        // in trial. The second swap must come before the table is used again, or the card views
        // would be bound to cards no longer in play.
        SolitaireDeskData trial = gameData->deskData.DeepClone();
        std::swap(trial, gameData->deskData);
        const bool solvable = CheckDeskDataSolvable(SolitaireConst::RESHUFFLE_CHECK_FLIP_TIMES);
        std::swap(trial, gameData->deskData);
        // The last attempt stands even when its line is lost, and the method returns true either
        // way.
        if (solvable || attempt == maxAttempts) {
            break;
        }
    }
    gameData->gameOverTimes = 0;
    // The recorded moves belong to the card order before the exchange and no longer fit the table.
    gameData->ClearUndo();
    return true;
}

// Writes the first foundation that takes the card into freeStep, with the pile's size as landing
// index. Without a match the answer is whether freeStep was already valid, so pass a blank step to
// learn about this card alone.
bool SolitaireController::CanMoveToFinalCheat(const SolitaireCardPtr& card, const SolitaireCardLocation& location,
                                              SolitaireFreeStep& freeStep) const {
    if (!card) {
        Velmora::Debugger::LogDError("CanMoveToFinalCheat srcCard can not be null");
        return freeStep.IsValid();
    }
    for (int final = kFirstFinal; final <= kLastFinal; ++final) {
        if (SolitaireHelper::CanAppendToFinal(card.get(), TopOf(ToPos(final)))) {
            freeStep.Set(card, location.position, location.index, ToPos(final),
                         static_cast<int>(Pile(ToPos(final)).size()));
            return true;
        }
    }
    return freeStep.IsValid();
}

bool SolitaireController::CanMoveToDeskCheat(const SolitaireCardPtr& card, const SolitaireCardLocation& location,
                                             SolitaireFreeStep& freeStep) const {
    for (int desk = kFirstDesk; card && desk <= kLastDesk; ++desk) {
        if (SolitaireHelper::CanAppendToDesk(card.get(), TopOf(ToPos(desk)))) {
            int endIndex = static_cast<int>(Pile(ToPos(desk)).size());
            if (ToPos(desk) == location.position) {
                // The card leaves the column before it lands, so the pile is one shorter by then.
                // In a column of 5, a card from index 1 ends at index 4, not 5.
                endIndex -= 1;
            }
            freeStep.Set(card, location.position, location.index, ToPos(desk), endIndex);
            return true;
        }
    }
    return false;
}

// A good step opens a follow-up: after the 5 of a suit (num 4) goes up, its 6 (num 5) must be at a
// column top or reachable in the waste.
bool SolitaireController::IsGoodMagicStepToFinal(const SolitaireCardData& sourceCard,
                                                 const SolitaireCardLocation& /*sourceLocation*/,
                                                 const SolitaireCardList& secondStepDeskTopSourceCards,
                                                 const SolitaireCardList& openListCanBeSelect) const {
    const auto next = [&](const SolitaireCardData& card) {
        return card.suit == sourceCard.suit && card.num == sourceCard.num + 1;
    };
    return Holds(secondStepDeskTopSourceCards, next) || Holds(openListCanBeSelect, next);
}

// Here the follow-up is a card one lower in the other colour: a black 8 (num 7) wants a red 7 (num
// 6). Columns are judged by their lowest face-up card, because the whole run moves with it.
bool SolitaireController::IsGoodMagicStepToDesk(const SolitaireCardData& sourceCard,
                                                const SolitaireCardLocation& /*sourceLocation*/,
                                                const SolitaireCardList& secondStepdDeskBottomVisibleSourceCards,
                                                const SolitaireCardList& openListCanBeSelect) const {
    const auto follower = [&](const SolitaireCardData& card) {
        return card.IsRed() != sourceCard.IsRed() && card.num == sourceCard.num - 1;
    };
    return Holds(secondStepdDeskBottomVisibleSourceCards, follower) || Holds(openListCanBeSelect, follower);
}

// Tries face-down column cards first, then the waste, then the stock. The first step with a
// follow-up wins, a foundation before a column for the same card. Failing that, the first legal
// step found is returned, or a blank one when no card fits.
SolitaireFreeStep SolitaireController::MagicFreeCheatStep() {
    SolitaireCardList candidates;
    SolitaireCardList bottomFaceUp;
    SolitaireCardList deskTop;
    for (int desk = kFirstDesk; desk <= kLastDesk; ++desk) {
        const SolitaireCardList& pile = Pile(ToPos(desk));
        bool bottomFound = false;
        for (const SolitaireCardPtr& card : pile) {
            if (!card->visible) {
                candidates.push_back(card);
            } else if (!bottomFound) {
                bottomFaceUp.push_back(card);
                bottomFound = true;
            }
        }
        if (!pile.empty()) {
            deskTop.push_back(pile.back());
        }
    }
    const SolitaireCardList& waste = Pile(SolitairePos::Open);
    const SolitaireCardList& stock = Pile(SolitairePos::Close);
    candidates.insert(candidates.end(), waste.begin(), waste.end());
    if (!stock.empty()) {
        Velmora::Debugger::LogDErrorFormat(
            "error in MagicFreeCheatStep. closeArea should be empty when stuck, It's ok if use rapidStuck in backdoor "
            "isRapidStuck:{0}, isDraw3:{1}, seed:{2}, cardCountInClose:{3}, cardCountInOpen:{4}",
            TrueFalse(initParam->debugRapidStuck), TrueFalse(initParam->isDraw3), initParam->curSeed, stock.size(),
            waste.size());
        candidates.insert(candidates.end(), stock.begin(), stock.end());
    }

    std::optional<SolitaireFreeStep> fallback;
    for (const SolitaireCardPtr& card : candidates) {
        const std::optional<SolitaireCardLocation> location = gameData->deskData.GetCardLocation(card->GetId());
        if (!location) {
            continue;
        }
        // The candidate leaves the waste, so the cards above it shift before the three-card rule
        // is applied: of 7 cards with index 1 gone, the old indices 3 and 6 stay selectable.
        SolitaireCardList selectableWaste;
        for (const SolitaireCardPtr& other : waste) {
            if (other != card) {
                selectableWaste.push_back(other);
            }
        }
        if (initParam->isDraw3) {
            SolitaireCardList reduced;
            for (std::size_t index = 0; index < selectableWaste.size(); ++index) {
                if (index % 3 == 2 || index + 1 == selectableWaste.size()) {
                    reduced.push_back(selectableWaste[index]);
                }
            }
            selectableWaste = std::move(reduced);
        }
        SolitaireFreeStep toFinal;
        if (CanMoveToFinalCheat(card, *location, toFinal)) {
            if (!fallback) {
                fallback = toFinal.Clone();
            }
            if (IsGoodMagicStepToFinal(*card, *location, deskTop, selectableWaste)) {
                return toFinal.Clone();
            }
        }
        SolitaireFreeStep toDesk;
        if (CanMoveToDeskCheat(card, *location, toDesk)) {
            if (!fallback) {
                fallback = toDesk.Clone();
            }
            if (IsGoodMagicStepToDesk(*card, *location, bottomFaceUp, selectableWaste)) {
                return toDesk.Clone();
            }
        }
    }
    if (fallback) {
        return *fallback;
    }
    Velmora::Debugger::LogDErrorFormat("fatal error in MagicFreeCheatStep. isRapidStuck:{0}, isDraw3:{1}, seed:{2}, "
                                       "cardCountInClose:{3}, cardCountInOpen:{4}, historyLength:{5}",
                                       TrueFalse(initParam->debugRapidStuck), TrueFalse(initParam->isDraw3),
                                       initParam->curSeed, stock.size(), waste.size(), gameData->moveHistory.size());
    Velmora::Debugger::LogDError(SolitaireHelper::GetDeskDataSaveContent(gameData->deskData));
    Velmora::Debugger::LogDError(SolitaireHelper::GetMoveHistorySaveContent(gameData->moveHistory));
    return {};
}

// Looks at face-down column cards only and takes the first fit, without weighing a follow-up. The
// foundation scan covers all columns before the column scan starts, and both share result, which
// stays blank until a fit is found.
SolitaireFreeStep SolitaireController::MagicFreeCheatStepOld() {
    SolitaireFreeStep result;
    const auto scan = [&](bool toFinal) {
        for (int desk = kFirstDesk; desk <= kLastDesk; ++desk) {
            const SolitaireCardList& pile = Pile(ToPos(desk));
            for (std::size_t index = 0; index < pile.size(); ++index) {
                if (pile[index]->visible) {
                    continue;
                }
                const SolitaireCardLocation location{ToPos(desk), static_cast<int>(index)};
                if (toFinal ? CanMoveToFinalCheat(pile[index], location, result)
                            : CanMoveToDeskCheat(pile[index], location, result)) {
                    return true;
                }
            }
        }
        return false;
    };
    if (!scan(true)) {
        scan(false);
    }
    if (!result.IsValid()) {
        Velmora::Debugger::LogDError("error In GetMagicCheatStep");
    }
    return result;
}

// Tests face-down cards at any depth, because the magic booster can take a card from under others.
// Waste and stock cards are not counted.
bool SolitaireController::HaveToFinalCheatStep() const {
    for (int desk = kFirstDesk; desk <= kLastDesk; ++desk) {
        for (const SolitaireCardPtr& card : Pile(ToPos(desk))) {
            if (!card->visible && CanCardAppendToFinal(card.get())) {
                return true;
            }
        }
    }
    return false;
}

bool SolitaireController::HaveToDeskCheatStep() const {
    for (int desk = kFirstDesk; desk <= kLastDesk; ++desk) {
        for (const SolitaireCardPtr& card : Pile(ToPos(desk))) {
            if (!card->visible && CanCardAppendToDesk(card.get())) {
                return true;
            }
        }
    }
    return false;
}

} // namespace KlondikeSolitaireSDK
