#pragma once

#include <string>
#include <vector>

#include "solitaire/SolitaireGameData.h"

namespace KlondikeSolitaireSDK {

/// The single-card rules and the texts that describe a table in logs.
class SolitaireHelper {
public:
    static bool IsInFinal(SolitairePos pos) { return ToIndex(pos) >= 2 && ToIndex(pos) <= 5; }
    static bool IsInDesk(SolitairePos pos) { return ToIndex(pos) >= 6 && ToIndex(pos) <= 12; }
    static bool IsInDeal(SolitairePos pos) { return pos == SolitairePos::Close || pos == SolitairePos::Open; }
    static int GetCardId(PokerSuit suit, int num) {
        return num + PokerConst::POKER_COUNT_SAME_SUIT * static_cast<int>(suit) + 1;
    }
    /// An Ace onto an empty foundation, or the next rank of the top's suit.
    static bool CanAppendToFinal(const SolitaireCardData* card, const SolitaireCardData* top) {
        return card && (top ? card->suit == top->suit && card->num == top->num + 1 : card->num == 0);
    }
    /// A King onto an empty column, or the other colour one rank below the top.
    static bool CanAppendToDesk(const SolitaireCardData* card, const SolitaireCardData* top) {
        return card && (top ? card->IsRed() != top->IsRed() && top->num == card->num + 1
                            : card->num == PokerConst::POKER_NUM_END);
    }
    static const std::vector<SolitairePos>& GetAllPosList();
    static bool isAllWin(SolitaireHardLevel hardLevel) { return hardLevel != SolitaireHardLevel::Random; }

    /// What a step earns; an undo plays it backwards and takes the points back.
    static int GetStepScore(const SolitaireStep& step);
    /// Whether a move counts towards the move counter. startIndex is where the moved cards began in the start pile,
    /// endIndex the size of the end pile before the move.
    static bool IsStepCount(const SolitaireStep& step, int startIndex, int endIndex);

    static std::string GetDeskDataSaveContent(const SolitaireDeskData& desk);
    /// The most recent step first, stopping once the text passes 1000 characters.
    static std::string GetMoveHistorySaveContent(const std::vector<SolitaireStep>& history);
    /// "[♥-A]" and the like.
    static std::string GetPokerString(const SolitaireCardData& card);
    static std::string DeskDataText(const SolitaireDeskData& desk);
    /// Writes DeskDataText as one debug line.
    static void OutputDeskData(const SolitaireDeskData& desk);
};

/// Suit and rank from a card identifier, for the card faces.
class PorkerCardIdHelper {
public:
    static PokerSuit GetPokerSuit(int cardId) {
        return cardId >= 1 && cardId <= 52 ? static_cast<PokerSuit>((cardId - 1) / 13) : PokerSuit::Count;
    }
    static int GetPokerNum(int cardId) { return cardId - 1 - 13 * static_cast<int>(GetPokerSuit(cardId)); }
};

} // namespace KlondikeSolitaireSDK
