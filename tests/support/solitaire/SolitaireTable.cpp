/*
 * Sets up solitaire games from short card texts and turns piles back into the same notation, so
 * tests can state and compare tables as strings. A table starts either from listed piles or from a
 * seed.
 */
#include "SolitaireTable.h"

#include <sstream>
#include <stdexcept>

namespace KlondikeSolitaireSDK::Testing {
namespace {

// A character's position is the card's numeric value in both parsing and printing, so the order
// matters: A is 0 and K is 12.
constexpr std::string_view kRanks = "A23456789TJQK";
constexpr std::string_view kSuits = "HDCS";

} // namespace

// For "-TH" the dash means face down, T gives rank 9 and H gives suit 0. Anything but two known
// characters after the dash throws.
SolitaireCardPtr ParseCard(const std::string& text) {
    const bool down = !text.empty() && text[0] == '-';
    const std::string body = down ? text.substr(1) : text;
    const auto rank = body.size() == 2 ? kRanks.find(body[0]) : std::string_view::npos;
    const auto suit = body.size() == 2 ? kSuits.find(body[1]) : std::string_view::npos;
    if (rank == std::string_view::npos || suit == std::string_view::npos) {
        throw std::invalid_argument("not a card: " + text);
    }
    auto card = std::make_shared<SolitaireCardData>(static_cast<PokerSuit>(suit), static_cast<int>(rank));
    card->visible = !down;
    return card;
}

int CardId(const std::string& text) {
    return ParseCard(text)->GetId();
}

std::string PileText(const SolitaireCardList& pile) {
    std::string text;
    for (const SolitaireCardPtr& card : pile) {
        text += text.empty() ? "" : " ";
        text += (card->visible ? "" : "-") + std::string(1, kRanks[card->num]) + kSuits[static_cast<int>(card->suit)];
    }
    return text;
}

SolitaireTable::SolitaireTable(const std::map<SolitairePos, std::string>& piles, bool isDraw3) {
    param->isDraw3 = isDraw3;
    controller.Init(param);
    controller.GenerateSolitaire();
    // Drops the generated deal, so piles that the map leaves out stay empty. Words are appended in
    // order, which puts the last card at the end of its list.
    Data().deskData.Clear();
    for (const auto& [pos, text] : piles) {
        std::istringstream words(text);
        std::string word;
        while (words >> word) {
            Data().deskData.GetCardList(pos).push_back(ParseCard(word));
        }
    }
}

SolitaireTable::SolitaireTable(std::int32_t seed, bool isDraw3) {
    param->isDraw3 = isDraw3;
    param->curSeed = seed;
    controller.Init(param);
    controller.GenerateSolitaire();
}

} // namespace KlondikeSolitaireSDK::Testing
