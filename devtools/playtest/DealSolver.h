#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solitaire/SolitaireDeskData.h"
#include "solitaire/SolitaireStep.h"

namespace Velmora {

/// What the solver needs of a deal besides its table.
struct DealRules {
    int drawCount = 1;
    /// Recycles of the waste still allowed; a large number for no limit.
    int leftRecycles = 1000000;
    /// Only the moves a tap makes: the tapped card and those above it go to the first pile that takes them, the
    /// foundations before the columns, each group from the left.
    bool tapsOnly = false;
    /// The table's quick play: after a move to a foundation the game itself sends there, one at a time, each top of
    /// the waste and the columns that no card can need any more (an ace or a two, or a card whose two foundations of
    /// the other colour have reached two below it), until none is left.
    bool quickPlay = false;
};

/// Finds a line of play that brings all 52 cards of a table to the foundations, by a depth-first search over compact
/// copies of the table that never looks at the same table twice (the columns and foundations taken in any order).
/// It sees the face-down cards, so on a winnable deal it finds a line whenever one exists within `mostTables`. Its
/// moves are those of the rules engine (a run moves as many cards as the engine's move count gives), so each one can
/// be played through the table as a tap or a drag. None when no line is found.
struct DealLine {
    /// Start, end and count of each move.
    std::vector<KlondikeSolitaireSDK::SolitaireStep> steps;
    /// `TableKey` of the table after each step, to tell when the game has moved on its own.
    std::vector<std::string> tables;
};
std::optional<DealLine> SolveDeal(const KlondikeSolitaireSDK::SolitaireDeskData& desk, const DealRules& rules,
                                  int mostTables = 1500000);

/// The table as the solver tells tables apart: equal for tables that differ only in the order of their columns.
std::string TableKey(const KlondikeSolitaireSDK::SolitaireDeskData& desk);

} // namespace Velmora
