/*
 * Finds the next card a foundation needs and describes its move without changing the desk. The
 * foundation cursor and the miss count live on between calls, so the caller must execute the move
 * and call OnMoved before asking again.
 */
#include "table/logic/AutoCollectPlanner.h"

#include "solitaire/SolitaireHelper.h"
#include "utils/Debugger.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireCardLocation;
using KlondikeSolitaireSDK::SolitaireHelper;
using KlondikeSolitaireSDK::SolitairePos;
using KlondikeSolitaireSDK::ToPos;

void AutoCollectPlanner::Advance() {
    current = current == 5 ? 2 : current + 1;
}

AutoCollectPlanner::Result AutoCollectPlanner::Next(const KlondikeSolitaireSDK::SolitaireDeskData& desk,
                                                    const std::function<PokerSuit()>& suitOfFinalNeed,
                                                    bool debugRapidPass, SolitaireFreeStep& move) {
    while (true) {
        // Must come before the skip of full foundations: with all four full, that skip would go
        // round forever.
        if (desk.GetCollectCount() >= 52) {
            return Result::Finished;
        }
        const SolitairePos final = ToPos(current);
        const auto& finalPile = desk.GetCardList(final);
        if (finalPile.size() >= 13) {
            Advance();
            continue;
        }
        const PokerSuit suit = finalPile.empty() ? suitOfFinalNeed() : finalPile.front()->suit;
        // Ranks start at 0, so the pile size is also the rank needed next: a diamond pile of three
        // needs num 3, the four, with card id 3 + 13 + 1 = 17.
        const int number = static_cast<int>(finalPile.size());
        const int cardId = SolitaireHelper::GetCardId(suit, number);
        const std::optional<SolitaireCardLocation> location = desk.GetCardLocation(cardId);
        if (!location) {
            Debugger::LogDError("error in AutoCollectAllCards cardLocation is null");
            return Result::Broken;
        }
        const auto& startPile = desk.GetCardList(location->position);
        bool take = false;
        // A stock or waste card is taken from any depth; a column card must be the last of its
        // pile unless debugRapidPass is set.
        if (SolitaireHelper::IsInDeal(location->position)) {
            take = true;
        } else if (SolitaireHelper::IsInDesk(location->position)) {
            take = debugRapidPass || location->index == static_cast<int>(startPile.size()) - 1;
        } else {
            Debugger::LogDErrorFormat("error in AutoCollectAllCards. suit:{0} num:{1} pos:{2} index:{3}",
                                      EnumName(suit), number, EnumName(location->position), location->index);
        }
        if (take) {
            // The cursor stays put on success, so the next call tries the same foundation first.
            move.Set(startPile[location->index], location->position, location->index, final,
                     static_cast<int>(finalPile.size()));
            if (move.IsValid()) {
                return Result::Move;
            }
        }
        // Only foundations that still need a card count as misses; full ones were skipped above.
        ++misses;
        Advance();
        if (misses >= kMaxMisses) {
            Debugger::LogDError("Fatal Error, no available card found in Autocomplete step");
            return Result::GaveUp;
        }
    }
}

} // namespace Velmora
