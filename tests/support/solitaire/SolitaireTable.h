#pragma once

#include <map>
#include <memory>
#include <string>

#include "solitaire/SolitaireController.h"

namespace KlondikeSolitaireSDK::Testing {

/// Cards written as rank and suit, "TH" the ten of hearts; a leading "-" lays the card face down. "9S 8H -7C".
SolitaireCardPtr ParseCard(const std::string& text);
/// The card's identifier from the same notation.
int CardId(const std::string& text);
/// A pile in the notation of ParseCard, bottom first.
std::string PileText(const SolitaireCardList& pile);

/// An engine with a deal whose piles are replaced by the ones given; piles not named are empty, and cards that the
/// layout leaves out are simply not on the table.
struct SolitaireTable {
    std::shared_ptr<SolitaireParam> param = std::make_shared<SolitaireParam>();
    SolitaireController controller;

    explicit SolitaireTable(const std::map<SolitairePos, std::string>& piles, bool isDraw3 = false);
    SolitaireTable(std::int32_t seed, bool isDraw3);

    SolitaireGameData& Data() { return *controller.GetGameData(); }
    std::string Text(SolitairePos pos) { return PileText(Data().deskData.GetCardList(pos)); }
};

} // namespace KlondikeSolitaireSDK::Testing
