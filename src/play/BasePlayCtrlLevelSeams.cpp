/*
 * Hands the level screen's quick-play query to the engine, answering an empty step while no engine
 * exists, and writes the debug switches into the current parameters.
 */
#include "play/BasePlayCtrl.h"

namespace Velmora {

SolitaireStep BasePlayCtrl::GetQuickPlayForCollectStep(const std::vector<int>& excludeCardIds) {
    if (!sdkPlayCtrl) {
        return {};
    }
    return sdkPlayCtrl->GetQuickPlayForCollectStep(lastCollectSuit, excludeCardIds);
}

void BasePlayCtrl::SetDebugRapidPass(bool rapidPass) {
    solitaireParam->debugRapidPass = rapidPass;
}

void BasePlayCtrl::SetDebugRapidStuck(bool rapidStuck) {
    solitaireParam->debugRapidStuck = rapidStuck;
}

} // namespace Velmora
