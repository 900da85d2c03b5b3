#pragma once

#include <functional>

#include "solitaire/SolitaireDeskData.h"
#include "solitaire/SolitaireStep.h"

namespace Velmora {

using KlondikeSolitaireSDK::PokerSuit;
using KlondikeSolitaireSDK::SolitaireFreeStep;

/// Chooses the moves of auto-collect one at a time: it fills one foundation as far as it can, then goes round the
/// others, and gives up after five foundations in a row without a move. The table's routine asks it for a move,
/// has the level screen execute it, and asks again.
class AutoCollectPlanner {
public:
    enum class Result {
        /// `move` holds the next free move.
        Move,
        /// All 52 cards are on the foundations.
        Finished,
        /// A needed card is nowhere on the table.
        Broken,
        /// Five foundations in a row had nothing to take.
        GaveUp,
    };

    /// `suitOfFinalNeed` gives the first suit no foundation holds yet, asked only for an empty foundation; with
    /// `debugRapidPass` a needed card is taken from anywhere in a column, not only from its top.
    Result Next(const KlondikeSolitaireSDK::SolitaireDeskData& desk, const std::function<PokerSuit()>& suitOfFinalNeed,
                bool debugRapidPass, SolitaireFreeStep& move);
    /// After the move was made: the same foundation again, and the misses start over.
    void OnMoved() { misses = 0; }

    static constexpr int kMaxMisses = 5;

private:
    void Advance();

    int current = 2;
    int misses = 0;
};

} // namespace Velmora
