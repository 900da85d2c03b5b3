/*
 * Scores moves, decides which of them count, and turns cards, desks and step histories into text
 * for saves and logs. Everything works on its arguments; the only data kept between calls are
 * constant tables. Logging runs from OutputDeskData through DeskDataText down to GetPokerString,
 * which turns one card into text.
 */
#include "solitaire/SolitaireHelper.h"

#include <fmt/format.h>

#include "utils/Debugger.h"
#include "utils/ToolJson.h"

namespace KlondikeSolitaireSDK {

// Built once on the first call and shared afterwards. It holds indices 0 (Close) to 12 (Desk6) in
// order; None, being -1, is left out.
const std::vector<SolitairePos>& SolitaireHelper::GetAllPosList() {
    static const std::vector<SolitairePos> positions = [] {
        std::vector<SolitairePos> list;
        for (int pos = 0; pos < ToIndex(SolitairePos::Count); ++pos) {
            list.push_back(ToPos(pos));
        }
        return list;
    }();
    return positions;
}

int SolitaireHelper::GetStepScore(const SolitaireStep& step) {
    if (!step.IsValid()) {
        return 0;
    }
    // Each pair of areas that scores uses the same constant with opposite signs for its two
    // directions, so a move and its inverse add up to zero: a column to a foundation gives 10, the
    // way back -10. Draws, recycles and moves within one area give 0.
    if (IsInDeal(step.start)) {
        return IsInDesk(step.end)    ? SolitaireConst::SCORE_DEAL_TO_DESK
               : IsInFinal(step.end) ? SolitaireConst::SCORE_DEAL_TO_FINAL
                                     : 0;
    }
    if (IsInDesk(step.start)) {
        return IsInFinal(step.end)  ? SolitaireConst::SCORE_DESK_TO_FINAL
               : IsInDeal(step.end) ? -SolitaireConst::SCORE_DEAL_TO_DESK
                                    : 0;
    }
    if (IsInFinal(step.start)) {
        return IsInDesk(step.end)   ? -SolitaireConst::SCORE_DESK_TO_FINAL
               : IsInDeal(step.end) ? -SolitaireConst::SCORE_DEAL_TO_FINAL
                                    : 0;
    }
    return 0;
}

bool SolitaireHelper::IsStepCount(const SolitaireStep& step, int startIndex, int endIndex) {
    if (step.IsOpenToCloseStep()) {
        return false;
    }
    // Index 0 on both sides means a whole column went onto an empty one, which only changes which
    // column is empty.
    if (IsInDesk(step.start) && IsInDesk(step.end) && startIndex == 0 && endIndex == 0) {
        return false;
    }
    // Likewise, a single card passed between two foundations is not counted.
    return !(IsInFinal(step.start) && IsInFinal(step.end) && step.count == 1);
}

std::string SolitaireHelper::GetDeskDataSaveContent(const SolitaireDeskData& desk) {
    SolitaireDeskSaveData save;
    for (const SolitaireCardList& pile : desk.deskData) {
        auto& cards = save.deskData.emplace_back();
        for (const SolitaireCardPtr& card : pile) {
            cards.push_back({{static_cast<int>(card->suit), card->num, card->visible ? 1 : 0}});
        }
    }
    return Velmora::ToolJson::SerializeObject(save);
}

std::string SolitaireHelper::GetMoveHistorySaveContent(const std::vector<SolitaireStep>& history) {
    std::string text = "moveHistory:";
    for (auto step = history.rbegin(); step != history.rend(); ++step) {
        text +=
            fmt::format("[{0}>{1}-{2}] ", Velmora::EnumName(step->start), Velmora::EnumName(step->end), step->count);
        // The size is tested after appending, so the text may pass 1000 characters by part of one
        // entry but no entry is cut short.
        if (text.size() > 1000) {
            break;
        }
    }
    return text;
}

std::string SolitaireHelper::GetPokerString(const SolitaireCardData& card) {
    static constexpr const char* suits[] = {"♥", "♦", "♣", "♠"};
    static constexpr const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    const int suit = static_cast<int>(card.suit);
    // Values outside the tables print as "?" instead of indexing past them: num 12 gives "K", 13
    // gives "?".
    const char* suitText = suit >= 0 && suit < 4 ? suits[suit] : "?";
    const char* rankText = card.num >= 0 && card.num <= 12 ? ranks[card.num] : "?";
    return fmt::format("[{0}-{1}]", suitText, rankText);
}

std::string SolitaireHelper::DeskDataText(const SolitaireDeskData& desk) {
    // An empty pile keeps just its head, so "# Close: " comes out as "# Close:".
    const auto pileLine = [&](std::string head, SolitairePos pos) {
        std::string line = std::move(head);
        for (const SolitaireCardPtr& card : desk.GetCardList(pos)) {
            line += GetPokerString(*card) + ", ";
        }
        // Every pile line drops its last two characters: the trailing separator, or the head's ": ".
        line.resize(line.size() - 2);
        return line + "\n";
    };
    std::string text = "#=========Klondike Solitaire=========\n";
    text += pileLine("# Close: ", SolitairePos::Close);
    text += pileLine("# Open: ", SolitairePos::Open);
    text += "#-------------Desk---------\n";
    // The numbers are SolitairePos indices: 6 to 12 are the columns, 2 to 5 below the foundations.
    for (int pos = 6; pos <= 12; ++pos) {
        text += pileLine("# " + Velmora::EnumName(ToPos(pos)) + ": ", ToPos(pos));
    }
    text += "#-------------Final---------\n";
    for (int pos = 2; pos <= 5; ++pos) {
        text += pileLine("# " + Velmora::EnumName(ToPos(pos)) + ": ", ToPos(pos));
    }
    return text + "#====================================\n\n";
}

void SolitaireHelper::OutputDeskData(const SolitaireDeskData& desk) {
    Velmora::Debugger::LogD(DeskDataText(desk));
}

} // namespace KlondikeSolitaireSDK
